# Two commands: `make run` starts KORVANE, `make test` runs every test.
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Warnings are errors in every build made through this file (CI's too);
# `make STRICT=OFF ...` relaxes that while trying something out.
STRICT ?= ON
PREFIX ?= /usr/local
SOAK_KEYS ?= 1000000
SOAK_SEED ?= 20261222

.PHONY: all run test configure deps install uninstall package asan soak bench fuzz clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

# (Re)configures when the build folder is new or was made with another STRICT.
configure:
	@grep -qx 'KORVANE_STRICT:BOOL=$(STRICT)' $(BUILD)/CMakeCache.txt 2>/dev/null || \
		cmake -S . -B $(BUILD) -DKORVANE_STRICT=$(STRICT)

# The tools the build and the tests need, installed with apt-get where one
# is missing (on the development image all are there and this does nothing).
deps:
	@sh tools/deps.sh

# Only the program: the tests are not compiled for it.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target korvane
	./$(BUILD)/korvane

# The program and its manual page below $(PREFIX) (default /usr/local),
# staged under $(DESTDIR) when that is set:  make install PREFIX=... DESTDIR=...
# The files installed are listed in build/installed-files.txt (DESTDIR
# included), and `make uninstall` removes them again.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target korvane
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	sed 's|^|$(DESTDIR)|' $(BUILD)/install_manifest.txt > $(BUILD)/installed-files.txt

uninstall:
	cmake -DLIST=$(BUILD)/installed-files.txt -P cmake/uninstall.cmake

# A Debian package (.deb) of the program and its manual page, in build/.
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target korvane
	cd $(BUILD) && cpack -G DEB

# Every test, then the whole suite again under the sanitizers.
test: deps all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory asan

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	@grep -qx 'KORVANE_STRICT:BOOL=$(STRICT)' $(ASAN_BUILD)/CMakeCache.txt 2>/dev/null || \
		cmake -S . -B $(ASAN_BUILD) -DKORVANE_SANITIZE=ON -DKORVANE_STRICT=$(STRICT)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The long random-key run: `make soak SOAK_SEED=n SOAK_KEYS=n` replays a seed.
soak: all
	KORVANE_SOAK_SEED=$(SOAK_SEED) KORVANE_SOAK_KEYS=$(SOAK_KEYS) ./$(BUILD)/korvane_tests --gtest_filter='Soak.*'

# Measurements (time per keystroke, terminal output, start-up, memory).
bench: all
	-cmake --build $(BUILD) -j $(JOBS) --target korvane_curses_peer 2>/dev/null
	sh tests/bench/run.sh $(BUILD)

# The libFuzzer harnesses, $(FUZZ_SECONDS) seconds each (default 60), in a
# clang build of their own.
fuzz:
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || \
		cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target key_decode_fuzz settings_fuzz
	sh tests/fuzz/run.sh $(FUZZ_BUILD) $(or $(FUZZ_SECONDS),60)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
