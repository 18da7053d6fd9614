# The two set-up commands of the README, `make run` and `make test`, and
# `make package`, the Debian package of the program.
#
# Each kind of build has a folder of its own, so that none undoes another's
# configuration: BUILD (build/) with the tests and benchmarks, for
# `make test`; ASAN_BUILD (build-asan/) the tests under the sanitizers, for
# `make sanitize` (which `make test` runs at its end); RUN_BUILD (build-run/)
# the program alone, for `make run` and `make package`. JOBS is how many
# compilers the build runs at once.
BUILD      ?= build
ASAN_BUILD ?= build-asan
RUN_BUILD  ?= build-run
JOBS      ?= $(shell nproc)
CMAKE_ARGS = -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test sanitize package deb check-format check-includes build configure configure-run configure-package \
	configure-sanitize setup setup-package setup-test clean

# The packages that building and running the program need.
setup:
	@bash scripts/setup.sh run

# The above, and those that make and check the Debian package.
setup-package:
	@bash scripts/setup.sh package

# All of the above, and those of the tests and the benchmarks.
setup-test:
	@bash scripts/setup.sh test

# Without the tests (their packages may be missing).
configure-run: setup
	@cmake $(CMAKE_ARGS) -B $(RUN_BUILD) -DNUVERO_BUILD_TESTS=OFF >/dev/null

configure-package: setup-package
	@cmake $(CMAKE_ARGS) -B $(RUN_BUILD) -DNUVERO_BUILD_TESTS=OFF >/dev/null

configure: setup-test
	@cmake $(CMAKE_ARGS) -B $(BUILD) -DNUVERO_BUILD_TESTS=ON -DNUVERO_WARNINGS_AS_ERRORS=ON >/dev/null

# The tests alone, under AddressSanitizer and UBSan: no benchmarks, and the
# warnings left to the build of `make test`, which fails on them already.
configure-sanitize: setup-test
	@cmake $(CMAKE_ARGS) -B $(ASAN_BUILD) -DNUVERO_BUILD_TESTS=ON -DNUVERO_BUILD_BENCH=OFF -DNUVERO_SANITIZE=ON \
		-DNUVERO_WARNINGS_AS_ERRORS=OFF >/dev/null

# Builds everything: the program, the library, the tools, the tests and the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds the program and the library it needs, and starts the till on the
# embedded database in the program folder.
run: configure-run
	@cmake --build $(RUN_BUILD) -j $(JOBS) --target nuvero
	@bash scripts/run.sh $(RUN_BUILD)

# Builds and checks everything: the build fails on a warning in the
# project's own code, the sources are laid out as .clang-format says, each
# source and header compiles alone, the Debian package installs, starts and
# purges cleanly, every test passes, and passes again under the sanitizers.
test: build
	@$(MAKE) --no-print-directory check-format check-includes deb
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory sanitize

# The tests built once more with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer and run on both engines, as CTest runs them in
# $(BUILD): a use-after-free, an overflow, a double cast to an integer that
# cannot hold it or a leak in the project's code fails the run (the options
# and the leak suppressions: CMakeLists.txt).
sanitize: configure-sanitize
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# Makes the Debian package $(RUN_BUILD)/nuvero_<version>_<arch>.deb, checks
# it with lintian, installs it into a scratch root with dpkg, starts the till
# from there up to the login and purges it again.
package: configure-package
	@cmake --build $(RUN_BUILD) -j $(JOBS)
	@$(MAKE) --no-print-directory deb BUILD=$(RUN_BUILD)
	@echo "The package: $$(ls $(RUN_BUILD)/nuvero_*.deb)"

# The package of what $(BUILD) holds, and its install test.
deb:
	@rm -f $(BUILD)/nuvero_*.deb
	@cd $(BUILD) && cpack -G DEB >/dev/null
	@bash tests/install/install_test.sh deb $(BUILD)/nuvero_*.deb

# The layout of the sources (scripts/check-format.sh --fix lays them out).
check-format:
	@bash scripts/check-format.sh

# Each source and header of the tree compiled alone (syntax only).
check-includes:
	@python3 scripts/check-includes.py $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(RUN_BUILD)
