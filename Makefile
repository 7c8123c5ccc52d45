# Front door of the build: `make run` plays, `make test` checks. Both install missing Debian
# packages first (scripts/install-deps.sh).
JOBS ?= $(shell nproc)
VINDRA := build/release/app/vindra

.PHONY: deps run test test-asan test-asan-engine test-asan-monkey bench fuzz test-fuzz clean

deps:
	@scripts/install-deps.sh

build-%: deps
	@cmake --preset $* >/dev/null
	@cmake --build --preset $* -j$(JOBS)

# A window when there is a display; otherwise a short headless demo that says so.
run: build-release
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
	  $(VINDRA); \
	else \
	  echo "No display found: running the headless demo (scripts/demo.vindra) instead."; \
	  $(VINDRA) --headless --script scripts/demo.vindra --dump build/demo-dump.json && \
	  echo "Demo finished; its dump is in build/demo-dump.json."; \
	fi

test: build-release
	@ctest --preset release -j$(JOBS)

test-asan: build-asan
	@ctest --preset asan -j$(JOBS)

# Some suites under the sanitizers: what CI runs after `make test`, to stay quick. The engine's
# own suites, and the monkey, which plays every toy (and so the shell around it) for a minute.
ENGINE_SUITES := engine headless geometry procedural text render graphics audio haptics physics ui
test-asan-engine: ASAN_SUITES := $(ENGINE_SUITES)
test-asan-monkey: ASAN_SUITES := monkey
empty :=
space := $(empty) $(empty)
test-asan-engine test-asan-monkey: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j$(JOBS) --target $(addprefix test_,$(ASAN_SUITES))
	@ctest --preset asan -j$(JOBS) -L '^($(subst $(space),|,$(ASAN_SUITES)))$$'

bench: build-bench
	@for b in build/bench/bench/bench_*; do echo "== $$b"; taskset -c 0 $$b || exit 1; done

# libFuzzer targets (clang): `make fuzz` builds them, `make test-fuzz` runs each for 30 s.
fuzz:
	@scripts/install-deps.sh --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j$(JOBS) --target fuzzers

test-fuzz: fuzz
	@fuzz/run-smoke.sh build/fuzz 30

clean:
	rm -rf build
