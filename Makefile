# The two commands of the README. Both install what is missing, build what changed and go.
BUILD_DIR ?= build

.PHONY: run test
run:
	@tools/bootstrap.sh
	@BUILD_DIR=$(BUILD_DIR) tools/run.sh

test:
	@tools/bootstrap.sh
	@BUILD_DIR=$(BUILD_DIR) tools/test.sh
