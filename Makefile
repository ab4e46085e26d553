# Two commands: `make run` starts KORVANE, `make test` runs every test.
BUILD := build
ASAN_BUILD := build-asan
SOAK_KEYS ?= 1000000
SOAK_SEED ?= 20261222

.PHONY: all run test configure asan soak bench fuzz clean

all: configure
	cmake --build $(BUILD) -j 4

configure:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD)

run: all
	./$(BUILD)/korvane

# Every test, then the whole suite again under the sanitizers.
test: all
	cd $(BUILD) && ctest --output-on-failure -j 4
	$(MAKE) --no-print-directory asan

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	@test -f $(ASAN_BUILD)/CMakeCache.txt || cmake -S . -B $(ASAN_BUILD) -DKORVANE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j 4
	cd $(ASAN_BUILD) && ctest --output-on-failure -j 4

# The long random-key run: `make soak SOAK_SEED=n SOAK_KEYS=n` replays a seed.
soak: all
	KORVANE_SOAK_SEED=$(SOAK_SEED) KORVANE_SOAK_KEYS=$(SOAK_KEYS) ./$(BUILD)/korvane_tests --gtest_filter='Soak.*'

# Measurements (time per keystroke, terminal output, start-up, memory).
bench: all
	sh tests/bench/run.sh

# The libFuzzer harnesses, $(FUZZ_SECONDS) seconds each (default 60).
fuzz:
	sh tests/fuzz/run.sh $(or $(FUZZ_SECONDS),60)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
