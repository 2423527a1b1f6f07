# The two everyday commands: `make run` opens the app, `make test` runs the whole suite.
JOBS ?= $(shell nproc)

.PHONY: deps run test test-asan package bench bench-web fuzz format build-release build-asan web demo-web clean

# Options of tools/install-deps.sh; a target that sets them passes them on to its prerequisites.
DEPS_OPTIONS ?=

deps:
	@tools/install-deps.sh $(DEPS_OPTIONS)

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

run: build-release
	./build/release/src/main/quintara $(ARGS)

# The app against the local stand-in of its services (tools/standin) with the sample ads of
# content/standin and a fixed position in Campinas: the city ads without the internet.
demo: build-release
	tools/standin/run-with-standin.sh build/release/tools/standin/quintara-standin build/release/test-tls \
	  content/standin -- ./build/release/src/main/quintara --location -22.9056,-47.0608 $(ARGS)

# The suite checks the Debian package too, so it needs the packaging tools, and runs the page in
# Chromium, so it builds the page first.
test: DEPS_OPTIONS = --package --web
test: build-release web
	@cmake --build --preset release --target quintara_web_test_modules
	QUINTARA_WEB_SITE=$(CURDIR)/build/web ctest --preset release

# The Debian package build/release/quintara_VERSION_ARCH.deb, and the store screenshots its
# metadata names in build/release/screenshots/.
package: DEPS_OPTIONS = --package
package: build-release
	@cmake --build --preset release --target quintara_screenshots
	@cd build/release && cpack -G DEB

test-asan: build-asan
	ctest --preset asan

# The page: the libraries cross-built once (build/web-libs), the build tree in build/web-build, and
# the site alone in build/web, ready for any static HTTPS host (README, "Web").
web: DEPS_OPTIONS += --web
web: deps
	@tools/build-web-libs.sh $(JOBS)
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

# The page and the stand-in of its services together on 127.0.0.1 (tools/demo-web.sh); prints the
# address to open.
DEMO_PORT ?= 8080
demo-web: build-release web
	tools/demo-web.sh build/web build/release/tools/standin/quintara-standin build/release/test-tls \
	  content/standin $(DEMO_PORT)

bench:
	@tools/install-deps.sh --bench
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	bench/run.sh build/bench

# The page's figures in Chromium, each beside an empty SDL2 page (bench/web/bench.mjs).
bench-web: build-release web
	bench/web/run.sh build/web build/release

# Each fuzz target for FUZZ_SECONDS (default 60) under ASan + UBSan; see fuzz/run.sh.
fuzz:
	@tools/install-deps.sh --fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	fuzz/run.sh build/fuzz

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
