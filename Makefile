# Two commands: `make run` starts KORVANE, `make test` runs every test.
# The build folders, one per preset of CMakePresets.json.
BUILD := build
ASAN_BUILD := build-asan
CLANG_BUILD := build-clang
FUZZ_BUILD := build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Warnings are errors in every build made through this file (CI's too);
# `make STRICT=OFF ...` relaxes that while trying something out.
STRICT ?= ON
PREFIX ?= /usr/local
SOAK_KEYS ?= 1000000
SOAK_SEED ?= 20261222

.PHONY: all run test configure deps install uninstall package asan clang soak bench fuzz clean

# Configures preset $(1) in folder $(2) when the folder is new or was
# configured with another STRICT (a stamp in the folder records which);
# after that CMake reconfigures by itself when CMakeLists.txt changes.
define configure_preset
	@test -f $(2)/.configured-strict-$(STRICT) || { \
		cmake --preset $(1) -DKORVANE_STRICT=$(STRICT) && \
		rm -f $(2)/.configured-strict-* && touch $(2)/.configured-strict-$(STRICT); }
endef

all: configure
	cmake --build --preset default -j $(JOBS)

configure:
	$(call configure_preset,default,$(BUILD))

# The tools the build and the tests need, installed with apt-get where one
# is missing (on the development image all are there and this does nothing).
deps:
	@sh tools/deps.sh

# Only the program: the tests are not compiled for it.
run: configure
	cmake --build --preset default -j $(JOBS) --target korvane
	./$(BUILD)/korvane

# The program and its manual page below $(PREFIX) (default /usr/local),
# staged under $(DESTDIR) when that is set:  make install PREFIX=... DESTDIR=...
# The files installed are listed in build/installed-files.txt (DESTDIR
# included), and `make uninstall` removes them again.
install: configure
	cmake --build --preset default -j $(JOBS) --target korvane
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	sed 's|^|$(DESTDIR)|' $(BUILD)/install_manifest.txt > $(BUILD)/installed-files.txt

uninstall:
	cmake -DLIST=$(BUILD)/installed-files.txt -P cmake/uninstall.cmake

# A Debian package (.deb) of the program and its manual page, in build/.
package: configure
	cmake --build --preset default -j $(JOBS) --target korvane
	cd $(BUILD) && cpack -G DEB

# Every test, then the whole suite again under the sanitizers, then the
# unit tests of a clang build.
test: deps all
	ctest --preset default -j $(JOBS)
	$(MAKE) --no-print-directory asan
	$(MAKE) --no-print-directory clang

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	$(call configure_preset,asan,$(ASAN_BUILD))
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Everything built with clang, warnings as errors, and its unit tests.
clang:
	$(call configure_preset,clang,$(CLANG_BUILD))
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

# The long random-key run: `make soak SOAK_SEED=n SOAK_KEYS=n` replays a seed.
soak: all
	KORVANE_SOAK_SEED=$(SOAK_SEED) KORVANE_SOAK_KEYS=$(SOAK_KEYS) ./$(BUILD)/korvane_tests --gtest_filter='Soak.*'

# Measurements (time per keystroke, terminal output, start-up, memory).
bench: all
	-cmake --build --preset default -j $(JOBS) --target korvane_curses_peer 2>/dev/null
	sh tests/bench/run.sh $(BUILD)

# The libFuzzer harnesses, $(FUZZ_SECONDS) seconds each (default 60), in a
# clang build of their own.
fuzz:
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	sh tests/fuzz/run.sh $(FUZZ_BUILD) $(or $(FUZZ_SECONDS),60)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD)
