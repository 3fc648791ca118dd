# The two commands of the quick start are `make run` and `make test`; both
# install what is missing first.
BUILD_DIR  ?= build
ASAN_DIR   ?= build-asan
FUZZ_DIR   ?= build-fuzz
FUZZ_SECONDS ?= 600
BUILD_TYPE ?= RelWithDebInfo
WERROR     := $(if $(CI),ON,OFF)
CMAKE_FLAGS = -G Ninja -DKYPS_WERROR=$(WERROR)

.PHONY: all deps build run test test-asan bench scaling fuzz fuzz-programs package clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKYPS_BUILD_IDE=ON >/dev/null
	@cmake --build $(BUILD_DIR)

run: build
	@scripts/run.sh $(BUILD_DIR)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j2
	@$(MAKE) --no-print-directory test-asan

# The engine's tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(ASAN_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DKYPS_SANITIZE=ON -DKYPS_BUILD_IDE=OFF >/dev/null
	@cmake --build $(ASAN_DIR)
	@ctest --test-dir $(ASAN_DIR) --output-on-failure -j2

# The Debian package of both programs, in $(BUILD_DIR).
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

bench: build
	@scripts/bench.sh $(BUILD_DIR)

# check, run and flowchart on generated programs of growing size: fails when a
# stage grows faster than n log n.
scaling: build
	@scripts/scaling.py $(BUILD_DIR)/kypselida

# libFuzzer on the expression evaluator, for FUZZ_SECONDS, on one core; the
# corpus grows in $(FUZZ_DIR)/corpus, findings land in $(FUZZ_DIR).
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKYPS_FUZZ=ON -DKYPS_BUILD_IDE=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) --target expr_fuzzer
	@mkdir -p $(FUZZ_DIR)/corpus
	@cd $(FUZZ_DIR) && ./fuzz/expr_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 corpus ../fuzz/seeds

# libFuzzer on whole programs (check, flowchart, a bounded run), seeded with the
# examples and the test programs, with a dictionary of the reserved words.
fuzz-programs: deps
	@cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKYPS_FUZZ=ON -DKYPS_BUILD_IDE=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) --target program_fuzzer
	@mkdir -p $(FUZZ_DIR)/program-corpus
	@cd $(FUZZ_DIR) && ./fuzz/program_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
	  -dict=../fuzz/glossa.dict -print_final_stats=1 \
	  program-corpus ../resources/examples ../resources/samples ../tests/programs

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
