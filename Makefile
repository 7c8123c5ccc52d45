# Front door of the build: `make run` plays, `make test` checks. Both install missing Debian
# packages first (scripts/install-deps.sh).
JOBS ?= $(shell nproc)
VINDRA := build/release/app/vindra

.PHONY: deps run test test-asan test-asan-ci test-durability soak bench fuzz test-fuzz fuzz-long web serve-web test-web clean

deps:
	@scripts/install-deps.sh

# CMAKE_FLAGS adds configure options, e.g. CMAKE_FLAGS=-DVINDRA_WERROR=ON as CI does.
build-%: deps
	@cmake --preset $* $(CMAKE_FLAGS) >/dev/null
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
	@ctest --preset release -j$(JOBS) -LE durability

test-asan: build-asan
	@ctest --preset asan -j$(JOBS) -LE durability

# Starts the app KILLS times and kills it with SIGKILL in the middle of its saves (about 0.5 s each).
KILLS ?= 100
test-durability: build-release
	@VINDRA_KILLS=$(KILLS) ctest --preset release -L durability

# The suites CI runs under the sanitizers after `make test`: the engine's own and the monkey, which
# plays every toy and the shell around it (listed in tests/CMakeLists.txt).
test-asan-ci: deps
	@cmake --preset asan $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset asan -j$(JOBS) --target ci_asan_suites
	@ctest --preset asan -j$(JOBS) -L "$$(cat build/asan/ci-asan-labels.txt)"

# The soak (not in CI): the monkey on every toy for HOURS simulated hours each under the
# sanitizers, then a journey through all of them.
HOURS ?= 1
soak: deps
	@cmake --preset asan $(CMAKE_FLAGS) >/dev/null
	@cmake --build --preset asan -j$(JOBS) --target vindra
	@scripts/soak.sh build/asan/app/vindra $(HOURS) $(JOBS)

bench: build-bench
	@for b in build/bench/bench/bench_*; do echo "== $$b"; taskset -c 0 $$b || exit 1; done

# libFuzzer targets (clang): `make fuzz` builds them, `make test-fuzz` runs each for 30 s,
# `make fuzz-long` runs each for 10 million executions or 30 minutes, all at once (hours of CPU).
fuzz:
	@scripts/install-deps.sh --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j$(JOBS) --target fuzzers

test-fuzz: fuzz
	@fuzz/run-smoke.sh build/fuzz 30

fuzz-long: fuzz
	@fuzz/run-long.sh build/fuzz

# The web build: build/web/ holds index.html, vindra.js and vindra.wasm for a phone's browser.
# emcc's JavaScript tools need Debian's acorn; its cache of system libraries is the package's own,
# frozen, so nothing is fetched. WEB_JOBS compile jobs (3 by default).
WEB_JOBS ?= 3
WEB_ENV := NODE_PATH=/usr/share/nodejs EM_FROZEN_CACHE=1
web:
	@scripts/install-deps.sh --web
	@JOBS=$(WEB_JOBS) scripts/build-web-deps.sh
	@$(WEB_ENV) cmake --preset web >/dev/null
	@$(WEB_ENV) cmake --build --preset web -j$(WEB_JOBS)

# Serves build/web on every network interface (PORT, 8080 by default) and prints the addresses to
# open on a phone on the same network.
PORT ?= 8080
serve-web: web
	@node scripts/web-server.mjs --port $(PORT)

# The web build in Debian's chromium, headless, through puppeteer-core (pinned in
# tests/web/package-lock.json; it never downloads a browser). Screenshots and figures go to
# build/web-test/.
test-web: web
	@[ -d tests/web/node_modules/puppeteer-core ] || \
	  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --silent)
	@node tests/web/test-web.mjs

clean:
	rm -rf build
