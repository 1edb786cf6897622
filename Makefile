# The two commands of the README. Both install what is missing, build what changed and go.
# `make release` builds the installers for Windows users (see the README).
BUILD_DIR ?= build

.PHONY: run test release
run:
	@tools/bootstrap.sh
	@BUILD_DIR=$(BUILD_DIR) tools/run.sh

test:
	@tools/bootstrap.sh
	@BUILD_DIR=$(BUILD_DIR) tools/test.sh

release:
	@tools/bootstrap.sh
	@BUILD_DIR=$(BUILD_DIR) tools/release.sh
