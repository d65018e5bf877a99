# The two everyday commands:
#   make run    install what is missing, build and start Brelano
#   make test   install what is missing, build and run the whole test suite headless
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure clean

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

.PHONY: package screenshots
# The Debian package, in the build folder.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Pictures of the real windows, rendered offscreen into docs/screenshots/.
screenshots: build
	BUILD_DIR=$(BUILD_DIR) ./scripts/screenshots
