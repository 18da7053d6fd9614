# The two set-up commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test build configure setup clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Builds everything: the program, the library, the tools, the tests and the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds the program and the library it needs, and starts the till on the
# embedded database in the program folder.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target nuvero
	@bash scripts/run.sh $(BUILD)

# Builds and runs every test.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
