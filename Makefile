BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test sanitize bench format clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/selvora

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test under AddressSanitizer, its leak check included, and UndefinedBehaviorSanitizer, in
# a build folder of its own; the first fault fails the test. Leaks are checked through the system
# libraries' stacks too, save those scripts/sanitize/lsan.supp names; thread-local storage is not
# scanned (use_tls=0: the leak check's tracer crashes on WebKit's threads otherwise), which can
# only make it report more. A test that hangs fails after 5 minutes (the longest take under one).
SANITIZE_SUPPRESSIONS := $(CURDIR)/scripts/sanitize/lsan.supp
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSELVORA_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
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
	rm -rf $(BUILD) $(SANITIZE_BUILD)
