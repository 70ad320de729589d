# Quick start: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
GAME := $(BUILD_DIR)/game/kivoracer
LOCAL_SERVER_BIN := $(BUILD_DIR)/tools/localserver/local-server
ARGS ?=
PREFIX ?= /usr/local

.PHONY: help play test build deps configure install uninstall bench gallery sanitize fuzz tsan clean

# `make` alone lists the targets.
help:
	@echo "make play       build and play (headless without a display); ARGS=\"...\" passes game options"
	@echo "make test       build, run every test, then fuzz the network codec for FUZZ_SECONDS (default 10)"
	@echo "make build      install what is missing, configure and build in $(BUILD_DIR)/"
	@echo "make install    install into PREFIX (default /usr/local; DESTDIR is honoured)"
	@echo "make uninstall  remove what the last install put there (with the same DESTDIR)"
	@echo "make bench      run the benchmarks, then one summary table (BENCH_FILTER narrows them)"
	@echo "make gallery    a picture of every screen and race, one contact sheet per language, in $(BUILD_DIR)/gallery/"
	@echo "make sanitize   every test again under AddressSanitizer and UBSan, in $(BUILD_DIR)-asan/"
	@echo "make tsan       the network tests under ThreadSanitizer, in $(BUILD_DIR)-tsan/"
	@echo "make fuzz       the network codec's fuzz targets, FUZZ_SECONDS each (default 300)"
	@echo "make deps       install the Debian packages the build and the tests need"
	@echo "make clean      remove $(BUILD_DIR)/"

deps:
	@bash tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The game, its resources, the local server and the desktop entry, icons and metainfo under PREFIX.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix $(PREFIX)

uninstall:
	@DESTDIR="$(DESTDIR)" bash tools/uninstall $(BUILD_DIR)/install_manifest.txt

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
# libraries with the test binaries named in TSAN_TESTS (the local server's connections among them). -Wno-tsan:
# g++ 12 warns at each stand-alone fence in Asio's headers, which the sanitizer does not model; it says nothing
# of our code.
TSAN_TESTS ?= game_net_tests game_ads_tests localserver_core_tests
tsan: deps
	@cmake -S . -B $(BUILD_DIR)-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
	@cmake --build $(BUILD_DIR)-tsan -j $(JOBS) --target $(TSAN_TESTS)
	@for t in $(TSAN_TESTS); do \
		XDG_DATA_HOME=$(abspath $(BUILD_DIR)-tsan)/test-data XDG_CONFIG_HOME=$(abspath $(BUILD_DIR)-tsan)/test-config \
		TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(BUILD_DIR)-tsan/tests/$$t --gtest_brief=1 || exit 1; \
	done

# Every benchmark binary, then one summary table (BENCH_FILTER narrows to matching benchmarks).
bench: build
	@python3 bench/run $(BUILD_DIR) $(if $(BENCH_FILTER),--filter '$(BENCH_FILTER)')

# Every screen from a fresh and a rich save and the five tracks' races, in a window (a private Xvfb without a
# display), one contact sheet per language (GALLERY_ARGS="--lang ENG --only races" narrows it).
gallery: build
	@/usr/bin/python3 tools/gallery $(BUILD_DIR) $(GALLERY_ARGS)

clean:
	@rm -rf $(BUILD_DIR)
