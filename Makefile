# Two commands: `make run` starts KORVANE, `make test` runs every test.
BUILD := build

.PHONY: all run test configure clean

all: configure
	cmake --build $(BUILD) -j 4

configure:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD)

run: all
	./$(BUILD)/korvane

test: all
	cd $(BUILD) && ctest --output-on-failure -j 4

clean:
	rm -rf $(BUILD)
