# Quick start: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
GAME := $(BUILD_DIR)/game/kivoracer
LOCAL_SERVER_BIN := $(BUILD_DIR)/tools/localserver/local-server
ARGS ?=

.PHONY: play test build deps configure bench sanitize fuzz tsan clean

deps:
	@bash tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The local server runs beside the game unless LOCAL_SERVER=0.
play: build
	@KIVO_LOCAL_SERVER=$(LOCAL_SERVER_BIN) bash tools/play $(GAME) $(ARGS)

# Every test, then each fuzz target over its seeds for FUZZ_SECONDS (default 10).
test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	@bash tools/run-fuzz $(BUILD_DIR) $(or $(FUZZ_SECONDS),10) $(JOBS)

# The fuzz targets alone, for longer (FUZZ_SECONDS each, default 300).
fuzz: deps
	@mkdir -p $(BUILD_DIR)
	@bash tools/run-fuzz $(BUILD_DIR) $(or $(FUZZ_SECONDS),300) $(JOBS)

# Every test again under AddressSanitizer and UBSan, in a build of its own; its tests run several times
# slower, so each may take up to SANITIZE_TEST_TIMEOUT seconds (default 1800).
sanitize: deps
	@cmake -S . -B $(BUILD_DIR)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
		-DKIVO_TEST_TIMEOUT=$(or $(SANITIZE_TEST_TIMEOUT),1800) >/dev/null
	@cmake --build $(BUILD_DIR)-asan -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=0 ctest --test-dir $(BUILD_DIR)-asan --output-on-failure -j $(JOBS)

# The network tests again under ThreadSanitizer (g++ 12), in a build of its own: the engine and network
# libraries with the test binaries named in TSAN_TESTS (the local server's connections among them).
TSAN_TESTS ?= game_net_tests game_ads_tests localserver_core_tests
tsan: deps
	@cmake -S . -B $(BUILD_DIR)-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
	@cmake --build $(BUILD_DIR)-tsan -j $(JOBS) --target $(TSAN_TESTS)
	@for t in $(TSAN_TESTS); do \
		XDG_DATA_HOME=$(abspath $(BUILD_DIR)-tsan)/test-data XDG_CONFIG_HOME=$(abspath $(BUILD_DIR)-tsan)/test-config \
		TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(BUILD_DIR)-tsan/tests/$$t --gtest_brief=1 || exit 1; \
	done

# Every benchmark binary, then one summary table (BENCH_FILTER narrows to matching benchmarks).
bench: build
	@python3 bench/run $(BUILD_DIR) $(if $(BENCH_FILTER),--filter '$(BENCH_FILTER)')

clean:
	@rm -rf $(BUILD_DIR)
