# Thin wrapper: installs what is missing, configures, builds, then runs.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The tutorial writers' companion, TutorforgeAuthoring: not in the shipped build, built and tested
# beside Tutorforge by `make test`.
TUTORIAL_MAKING ?= OFF
test: TUTORIAL_MAKING = ON

.PHONY: deps configure build run test clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DTESSAL_TUTORIAL_MAKING=$(TUTORIAL_MAKING)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/TESAL

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
