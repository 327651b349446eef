# The front door: `make run` plays a new game from the title, `make test` runs the tests.
# Both install what is missing and build first.
JOBS ?= $(shell nproc)
SCENE ?= Title
# The ball demo plays the stage intro before its three shots; the title plays
# on through the prologue into the first stage.
FRAMES ?= $(if $(filter ball_demo,$(SCENE)),1200,$(if $(filter Title,$(SCENE)),1500,300))
INPUT ?= assets/scripts/$(if $(filter Title,$(SCENE)),game_new,$(SCENE)).txt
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
