# The two set-up commands of the README, `make run` and `make test`, and
# `make package`, the Debian package of the program.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_ARGS = -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test package build configure configure-run setup setup-test clean

# The packages that building and running the program need.
setup:
	@bash scripts/setup.sh run

# The above, and those of the tests, the benchmarks and the package.
setup-test:
	@bash scripts/setup.sh test

# Without the tests (their packages may be missing).
configure-run: setup
	@cmake $(CMAKE_ARGS) -DNUVERO_BUILD_TESTS=OFF >/dev/null

configure: setup-test
	@cmake $(CMAKE_ARGS) -DNUVERO_BUILD_TESTS=ON >/dev/null

# Builds everything: the program, the library, the tools, the tests and the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds the program and the library it needs, and starts the till on the
# embedded database in the program folder.
run: configure-run
	@cmake --build $(BUILD) -j $(JOBS) --target nuvero
	@bash scripts/run.sh $(BUILD)

# Builds and runs every test.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Makes the Debian package $(BUILD)/nuvero_<version>_<arch>.deb, then unpacks
# it into a scratch root and starts the till from there up to the login.
package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target nuvero
	@rm -f $(BUILD)/nuvero_*.deb
	@cd $(BUILD) && cpack -G DEB >/dev/null
	@bash tests/install/install_test.sh deb $(BUILD)/nuvero_*.deb
	@echo "The package: $$(ls $(BUILD)/nuvero_*.deb)"

clean:
	rm -rf $(BUILD)
