# The front door: `make run` plays the demo scene, `make test` runs the tests.
# Both install what is missing and build first.
JOBS ?= $(shell nproc)
SCENE ?= demo
# The ball demo plays the stage intro before its three shots; the results
# demo counts two panels up before its board, and the snapshot demo waits for
# the same intro.
FRAMES ?= $(if $(filter ball_demo,$(SCENE)),1200,$(if $(filter results_demo snapshot_demo,$(SCENE)),600,300))
INPUT ?= assets/scripts/$(SCENE).txt
RUN_ARGS ?= --scene $(SCENE) --frames $(FRAMES) $(if $(wildcard $(INPUT)),--input $(INPUT))

.PHONY: run test asan fuzz bench deps clean

deps:
	@scripts/install-deps

build/dev/build.ninja: | deps
	cmake --preset dev

run: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS) --target tiddlewhirl
	build/dev/app/tiddlewhirl $(RUN_ARGS)

test: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

clean:
	rm -rf build
