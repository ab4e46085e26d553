# Two commands: `make run` starts KORVANE, `make test` runs every test.
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Warnings are errors in every build made through this file (CI's too);
# `make STRICT=OFF ...` relaxes that while trying something out.
STRICT ?= ON
SOAK_KEYS ?= 1000000
SOAK_SEED ?= 20261222

.PHONY: all run test configure asan soak bench fuzz clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

# (Re)configures when the build folder is new or was made with another STRICT.
configure:
	@grep -qx 'KORVANE_STRICT:BOOL=$(STRICT)' $(BUILD)/CMakeCache.txt 2>/dev/null || \
		cmake -S . -B $(BUILD) -DKORVANE_STRICT=$(STRICT)

# Only the program: the tests are not compiled for it.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target korvane
	./$(BUILD)/korvane

# Every test, then the whole suite again under the sanitizers.
test: all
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
	sh tests/bench/run.sh $(BUILD)

# The libFuzzer harnesses, $(FUZZ_SECONDS) seconds each (default 60), in a
# clang build of their own.
fuzz:
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || \
		cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target keydecode_fuzz settings_fuzz
	sh tests/fuzz/run.sh $(FUZZ_BUILD) $(or $(FUZZ_SECONDS),60)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
