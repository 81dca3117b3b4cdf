# make run  : installs what is missing, builds, starts the program
# make test : installs what is missing, builds, runs every test
PACKAGES := g++ cmake ninja-build ccache qt6-base-dev qt6-qpa-plugins fonts-liberation2 \
            fonts-dejavu-core libgtest-dev libbenchmark-dev poppler-utils locales-all
BUILD_DIR := build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# More settings for the first configure of build/ (CI passes -DOMBRIX_WERROR=ON).
CMAKE_ARGS ?=

.PHONY: run test build deps bench clean fuzz sanitize

run: build
	./$(BUILD_DIR)/ombrix

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBRIX_BENCH=ON $(CMAKE_ARGS)

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo apt-get update && $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

bench: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBRIX_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The sanitizers' settings for the runs of the checking builds below. Leak
# checking stays on. intercept_tls_get_addr=0: AddressSanitizer otherwise follows
# every dynamic thread-local block (those of the libraries loaded at run time) for
# LeakSanitizer to scan, and that scan misreads this C library's layout of them:
# it aborts the program at exit with "LeakSanitizer has encountered a fatal
# error" after all its cases passed. Without it LeakSanitizer does not scan those
# blocks, which could only add a report (memory held from there alone), never
# hide one.
SANITIZER_ENV := QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitize/leaks.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# make fuzz : builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and replays their corpora there.
# Then fuzz, for example for five minutes. A fuzzer writes every new input into
# the first folder it is given: give it a scratch folder first and the checked-in
# corpus second (the replay tests run every file of the corpus). Inputs of at most
# 4 KB keep the render fuzzer at some 50 runs a second under the sanitizers, where
# a 50 KB sample of its corpus takes a quarter of a second:
#   mkdir -p /tmp/fuzz-render
#   build-fuzz/fuzz_render -max_total_time=300 -max_len=4096 -dict=fuzz/render/markup.dict \
#     /tmp/fuzz-render fuzz/render/corpus
FUZZ_DIR := build-fuzz
fuzz: PACKAGES += clang libclang-rt-14-dev
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DOMBRIX_FUZZ=ON -DOMBRIX_SANITIZE="address;undefined"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	cd $(FUZZ_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -R '^fuzz_'

# make sanitize : builds everything with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs the whole suite there.
# Any report fails the run, a leak included. tools/sanitize/leaks.supp lists no
# leak: the suite runs without one. It stays as the place where a leak inside a
# library the program loads would be listed (none of ours may be).
SANITIZE_DIR := build-sanitize
sanitize: PACKAGES += clang libclang-rt-14-dev
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_CXX_COMPILER=clang++ -DOMBRIX_SANITIZE="address;undefined"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
