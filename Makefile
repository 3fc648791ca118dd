# The two commands of the quick start are `make run` and `make test`; both
# install what is missing first.
BUILD_DIR  ?= build
ASAN_DIR   ?= build-asan
BUILD_TYPE ?= RelWithDebInfo
WERROR     := $(if $(CI),ON,OFF)
CMAKE_FLAGS = -G Ninja -DKYPS_WERROR=$(WERROR)

.PHONY: all deps build run test test-asan bench clean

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

bench: build
	@scripts/bench.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
