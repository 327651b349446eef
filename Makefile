# The front door: `make run` plays the game, `make test` runs the tests.
# Both install what is missing and build first. With a display and neither
# SCENE nor INPUT given, `make run` opens the game's window at the title for
# a person to play; otherwise it plays a new game from the title headless.
# `make play SCENE=...` opens the window at any scene.
JOBS ?= $(shell nproc)
# Decided before the defaults below are set, so only a given SCENE or INPUT counts.
HAVE_DISPLAY := $(if $(DISPLAY)$(WAYLAND_DISPLAY),yes)
RUN_WINDOW := $(and $(HAVE_DISPLAY),$(filter undefined,$(origin SCENE)),$(filter undefined,$(origin INPUT)))
# A window play keeps the player's own save unless DATA is given.
WINDOW_ARGS = --window --scene $(SCENE) $(if $(filter-out file undefined,$(origin DATA)),--data $(DATA))
SCENE ?= Title
# Frames a run needs where 300 are not enough, by script or by scene: the
# ball demo plays the stage intro before its three shots, the heavy toys pass
# the ball along for some fifteen seconds, the capsule demo makes two draws,
# the skills demo seven shots and a replay, the interaction scripts play each
# interaction once the stage's ball rests, the whole game plays from the title
# through the prologue and stages 1 to 3 home, a draw and out into stage 1, a
# new game only into stage 2, a continued game walks the map into its next
# stage, the two runs that go home from
# such a game play stages 2 and 3 (or run out on 2) and the hub's way out,
# the results demo counts two panels up before its board, the snapshot demo
# waits for the stage intro, the menu demo for its roulette to stop and its
# members to count up, the shop demo buys four things and watches each come
# out, the home hub waits for its first-visit hint and the ball dropped in
# from above, and its scripts visit the areas, the shops and the members.
FRAMES_ball_demo := 1200
FRAMES_toys_heavy := 1000
FRAMES_home_capsule := 1200
FRAMES_skills_demo := 2400
FRAMES_interactions := 1400
FRAMES_home_interactions := 1400
FRAMES_game_new := 4200
FRAMES_game_loop := 9800
FRAMES_game_loop_continue := 520
FRAMES_game_continue := 520
FRAMES_game_home_clear := 4820
FRAMES_game_home_hungry := 2400
FRAMES_results_demo := 600
FRAMES_snapshot_demo := 600
FRAMES_menu_demo := 800
FRAMES_boss_hawk := 2515
FRAMES_scout_demo := 2330
FRAMES_HomeStage := 600
FRAMES_home_visit := 3650
FRAMES_home_shops := 3540
FRAMES_home_members := 1300
FRAMES ?= $(or $(FRAMES_$(basename $(notdir $(INPUT)))),$(FRAMES_$(SCENE)),300)
INPUT ?= assets/scripts/$(if $(filter Title,$(SCENE)),game_loop,$(SCENE)).txt
# A new game from the title, the shop demo and the home hub's first visit
# start from an empty save of their own each run, so the player's save never
# changes what they show.
NEW_GAME_DATA := build/dev/new-game-data
DATA ?= $(if $(filter Title scout_demo HomeStage,$(SCENE)),$(NEW_GAME_DATA))
RUN_ARGS ?= --scene $(SCENE) --frames $(FRAMES) $(if $(wildcard $(INPUT)),--input $(INPUT)) $(if $(DATA),--data $(DATA))

.PHONY: run play test asan fuzz bench captures deps clean stages

deps:
	@scripts/install-deps

build/dev/build.ninja: | deps
	cmake --preset dev

run: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS) --target tiddlewhirl
ifeq ($(RUN_WINDOW),)
	$(if $(filter $(NEW_GAME_DATA),$(DATA)),rm -rf $(NEW_GAME_DATA) && mkdir -p $(NEW_GAME_DATA))
	build/dev/app/tiddlewhirl $(RUN_ARGS)
else
	build/dev/app/tiddlewhirl $(WINDOW_ARGS)
endif

play: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS) --target tiddlewhirl
	build/dev/app/tiddlewhirl $(WINDOW_ARGS)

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

# The pictures of docs/captures.md, taken by the game itself at phone size:
# stage 1 in play, the home hub once its first visit's hint is read and the
# news board shut, and the stage map on the way into stage 13.
CAPTURE_DATA := build/dev/captures
CAPTURE_RUN = build/dev/app/tiddlewhirl --screen 540x960
captures: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS) --target tiddlewhirl
	rm -rf $(CAPTURE_DATA) && mkdir -p $(CAPTURE_DATA)/stage $(CAPTURE_DATA)/home $(CAPTURE_DATA)/map docs/captures
	$(CAPTURE_RUN) --scene Stage0001 --frames 400 --capture 399 --data $(CAPTURE_DATA)/stage > /dev/null
	$(CAPTURE_RUN) --scene HomeStage --frames 480 --input assets/scripts/HomeStage.txt --capture 470 --data $(CAPTURE_DATA)/home > /dev/null
	$(CAPTURE_RUN) --stage 13 --frames 61 --capture 60 --data $(CAPTURE_DATA)/map > /dev/null
	cp $(CAPTURE_DATA)/stage/capture_00399.png docs/captures/stage_in_play.png
	cp $(CAPTURE_DATA)/home/capture_00470.png docs/captures/home_hub.png
	cp $(CAPTURE_DATA)/map/capture_00060.png docs/captures/stage_map.png

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Makes the stages no one made by hand and proves every stage clearable,
# each solved by playing it headless: some minutes on 5 cores (README).
STAGES_TOOL := build/dev/tools/stages/tw_stages
stages: deps build/dev/build.ninja
	cmake --build --preset dev -j $(JOBS) --target tw_stages tiddlewhirl tw_bundles
	$(STAGES_TOOL) --list | xargs -P $(JOBS) -L 1 $(STAGES_TOOL) --game build/dev/app/tiddlewhirl \
	  --packer build/dev/tools/bundles/tw_bundles --bundles build/dev/bundles --assets assets

clean:
	rm -rf build
