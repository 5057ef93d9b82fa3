# The one front door. Every target installs what is missing, configures and builds as needed.
#   make play   build and start the game
#   make test   check the layout of the code, build and run every test (also the unit and scene tests
#               under ASan/UBSan, and the threaded tests under ThreadSanitizer)
#   make format lay out every C++ file as .clang-format says; make format-check only reports
#   make bench  build and run the benchmarks
#   make serve  start the score service on its embedded store (build/serve/scores.sqlite)
#   make bench-server  load-test the score service on SQLite and Redis (about 10 minutes)

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BOOTSTRAP := bash tools/bootstrap.sh
ARGS ?=

.PHONY: all deps build build-asan build-tsan play test test-fast test-asan test-tsan bench bench-server serve fuzz validate-content content update-golden sounds package test-package icons format format-check clean

all: build

deps:
	@$(BOOTSTRAP) build data engine game content server

build/build.ninja: | deps
	@bash tools/disk_room.sh . 1500 "the build"
	@cmake --preset default >/dev/null

build: deps build/build.ninja
	@cmake --build --preset default -j $(JOBS)

build/asan/build.ninja: | deps
	@bash tools/disk_room.sh . 3000 "the ASan/UBSan build"
	@cmake --preset asan >/dev/null

build-asan: deps build/asan/build.ninja
	@cmake --build --preset asan -j $(JOBS)

build/tsan/build.ninja: | deps
	@bash tools/disk_room.sh . 1500 "the ThreadSanitizer build"
	@cmake --preset tsan >/dev/null

# Only the executables that hold threaded tests (the threaded_tests target).
build-tsan: deps build/tsan/build.ninja
	@cmake --build --preset tsan -j $(JOBS)

# Starts a local score service (SQLite in the game's data folder) when none answers at the configured
# address, and stops it when the game quits.
play: build
	@bash tools/play.sh $(ARGS)

test-fast: build
	@ctest --preset default -j $(JOBS)

test-asan: build-asan
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --preset asan -j $(JOBS)

# The tests labelled "threaded" (workers, pools, the HTTP worker, reminders) under ThreadSanitizer;
# tests/tsan.supp names the races of third-party code it must not report.
test-tsan: build-tsan
	@ctest --preset tsan -j $(JOBS)

test: format-check test-fast test-asan test-tsan

bench: build
	@$(BOOTSTRAP) bench
	@bash bench/run.sh

bench-server: build
	@bash bench/server/run_server_bench.sh

SERVE_ADDRESS ?= 127.0.0.1:8080
serve: build
	@mkdir -p build/serve
	@./build/bin/pipework-scores --store sqlite:build/serve/scores.sqlite --listen $(SERVE_ADDRESS) \
		--settings server/settings.json $(ARGS)

fuzz:
	@$(BOOTSTRAP) build data engine game content server fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzzers
	@bash fuzz/run.sh

validate-content: build
	@bash tools/validate_content.sh

content: build
	@bash tools/content/make_content.sh

update-golden: build
	@bash tests/e2e/update_golden.sh

package: build
	@$(BOOTSTRAP) package
	@cmake --build --preset default --target package

test-package: package
	@bash tools/packaging/test_package.sh

icons:
	@python3 tools/packaging/make_icons.py

sounds:
	@python3 tools/sounds/make_sounds.py

format:
	@clang-format -i $$(git ls-files '*.h' '*.cpp')

# Every tracked C++ file must already be laid out as `make format` would lay it out.
format-check: deps
	@bash tools/format_check.sh

clean:
	@rm -rf build
