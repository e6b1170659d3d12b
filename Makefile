# The two commands a new user needs: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 1000000
FUZZ_SMOKE_RUNS ?= 3000
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: all setup build demo run test test-fast test-asan test-fuzz fuzz fuzz-build bench clean

all: build

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -DDALMURI_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

demo: build
	@$(BUILD)/bin/mkdemo --content content --out $(BUILD)/demo

run: demo
	$(BUILD)/bin/dalmuri --data $(BUILD)/demo

test-fast: demo
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-asan: setup
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDALMURI_SANITIZE=ON -DDALMURI_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS)
	@$(ASAN_BUILD)/bin/mkdemo --content content --out $(ASAN_BUILD)/demo
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# libFuzzer targets, built with clang; `make fuzz` runs each FUZZ_RUNS times.
fuzz-build: setup
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDALMURI_FUZZ=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)

fuzz: fuzz-build demo
	@scripts/fuzz $(FUZZ_BUILD) $(BUILD)/demo $(FUZZ_RUNS)

# The short run of every fuzz target that `make test` keeps building and passing.
test-fuzz: fuzz-build demo
	@scripts/fuzz $(FUZZ_BUILD) $(BUILD)/demo $(FUZZ_SMOKE_RUNS)

test: test-fast test-asan test-fuzz

bench: setup
	@cmake -S . -B $(BUILD) -DDALMURI_WERROR=ON -DDALMURI_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)
	@scripts/bench $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
