BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
WEB_BUILD ?= build-web
LIBCXX_BUILD ?= build-libcxx
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test sanitize bench web web-serve bench-web test-wasm test-web test-libcxx \
        format clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/selvora

# The tests' windows reach no session bus: without one, SDL's D-Bus would fork to start one, and
# a child forked beside the book's threads can hang for ever under the sanitizers' allocator.
TEST_ENV := DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/selvora-tests

test: build
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

# Every test under AddressSanitizer, its leak check included, and UndefinedBehaviorSanitizer, in
# a build folder of its own; the first fault fails the test. Leaks are checked through the system
# libraries' stacks too, save those scripts/sanitize/lsan.supp names; thread-local storage is not
# scanned (use_tls=0: the leak check's tracer crashes on WebKit's threads otherwise), which can
# only make it report more. A test that hangs fails after 5 minutes (the longest take under one).
SANITIZE_SUPPRESSIONS := $(CURDIR)/scripts/sanitize/lsan.supp
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSELVORA_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(TEST_ENV) \
	  ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
	  LSAN_OPTIONS=suppressions=$(SANITIZE_SUPPRESSIONS):print_suppressions=0:use_tls=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --timeout 300 -j $(JOBS)

bench: build
	@scripts/install-bench-deps.sh
	$(BUILD)/bench/selvora_bench
	xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/bench/selvora_sdl_bench
# The tours again on two cores, as a phone or a small laptop has.
	xvfb-run -a -s "-screen 0 1280x1024x24" taskset -c 0,1 $(BUILD)/bench/selvora_sdl_bench \
	  --benchmark_filter=WholeBookTour
	@cmake -DBUILD=$(BUILD) -P packaging/installed_size.cmake

# The book's web page, built with Debian's emscripten (scripts/web/) into $(WEB_BUILD)/site, with
# SDL2 for the browser from Debian's source package, built once into $(WEB_BUILD)/sdl2.
web: build
	@NATIVE=$(abspath $(BUILD))/app/selvora ART_RASTER=$(abspath $(BUILD))/tools/art_raster/selvora_art_raster \
	  JOBS=$(JOBS) scripts/web/build.sh $(WEB_BUILD) --page

# The page on http://127.0.0.1:8080/ (loopback only; PORT=... for another).
PORT ?= 8080
web-serve: web
	node tests/web/serve.js $(WEB_BUILD)/site $(PORT)

# Every scenario played by the book's logic built for the browser, under Node, and by the
# desktop's build: the same traces, byte for byte.
test-wasm: build
	@NATIVE=$(abspath $(BUILD))/app/selvora JOBS=$(JOBS) scripts/web/build.sh $(WEB_BUILD)
	cd $(WEB_BUILD)/book && ctest --output-on-failure -j $(JOBS)

# test-wasm, then the page in headless Chromium (tests/web/): a road played with pointer events,
# its picture against the desktop's, its stores across a new load.
test-web: web test-wasm
	@cd tests/web && npm ci --no-audit --no-fund --silent
	SELVORA_SITE=$(abspath $(WEB_BUILD))/site SELVORA_NATIVE=$(abspath $(BUILD))/app/selvora \
	  node --test tests/web/

# The page's benches in headless Chromium (tests/web/bench.js), each beside its goal.
bench-web: web
	@cd tests/web && npm ci --no-audit --no-fund --silent
	SELVORA_SITE=$(abspath $(WEB_BUILD))/site node tests/web/bench.js

# The book's logic built with clang and libc++, its scenarios played against the desktop's.
test-libcxx: build
	@cmake -S . -B $(LIBCXX_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSELVORA_CORE_ONLY=ON \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
	  -DSELVORA_NATIVE=$(abspath $(BUILD))/app/selvora >/dev/null
	@cmake --build $(LIBCXX_BUILD) -j $(JOBS)
	cd $(LIBCXX_BUILD) && ctest --output-on-failure -j $(JOBS)

# The README's screenshots, from docs/screens/screens.scenario, and a row of them for every screen
# of docs/screens/layouts/layouts.txt from its layout.scenario (a test fails when they are stale).
screens: build
	cd docs/screens && $(abspath $(BUILD))/app/selvora --headless --script screens.scenario >/dev/null
	grep -v '^#' docs/screens/layouts/layouts.txt | while read -r folder device; do \
	  rm -rf docs/screens/layouts/$$folder && mkdir -p docs/screens/layouts/$$folder && \
	  (cd docs/screens/layouts/$$folder && $(abspath $(BUILD))/app/selvora --headless \
	    --device $$device --script ../layout.scenario >/dev/null) || exit 1; \
	done

format:
	@git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(WEB_BUILD) $(LIBCXX_BUILD)
