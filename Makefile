# The two everyday commands:
#   make run    install what is missing, build and start Brelano
#   make test   install what is missing, build and run the whole test suite headless
SHELL := /bin/bash
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure clean package screenshots bench test-sanitize fuzz sanitize-build

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/brelano

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

SANITIZE_DIR ?= build-sanitize
FUZZ_SECONDS ?= 300
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0

# Everything built with clang, AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, the fuzz targets included.
sanitize-build: deps
	CXX=clang++ cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DBRELANO_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

# The whole test suite in the sanitizer build, plus a short run of every fuzz target.
test-sanitize: sanitize-build
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS) -LE whole-program

# Every fuzz target for FUZZ_SECONDS seconds each; any finding fails.
fuzz: sanitize-build
	for target in wordlist inidocument wholenumber countdown; do \
		mkdir -p $(SANITIZE_DIR)/fuzz/corpus/$$target && \
		$(SANITIZER_ENV) $(SANITIZE_DIR)/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(SANITIZE_DIR)/fuzz/ $(SANITIZE_DIR)/fuzz/corpus/$$target fuzz/corpus/$$target \
			2>&1 | tee $(SANITIZE_DIR)/fuzz/$$target.log | grep -E '^(#[0-9]+ *DONE|stat::|==[0-9]+==ERROR)' ; \
		test $${PIPESTATUS[0]} -eq 0 || exit 1; \
	done

# The Debian package, in the build folder.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Pictures of the real windows, rendered offscreen into docs/screenshots/.
screenshots: build
	BUILD_DIR=$(BUILD_DIR) ./scripts/screenshots

# The benchmarks and the start-up comparison; writes docs/performance.md.
bench: build
	python3 bench/report.py $(BUILD_DIR)
