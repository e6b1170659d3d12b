# The two commands a new user needs: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_RUNS ?= 1000000
FUZZ_SMOKE_RUNS ?= 3000
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: all setup build demo run test test-fast test-asan test-fuzz fuzz fuzz-build bench install install-built uninstall clean

all: build

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD) -DDALMURI_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

demo: build
	@$(BUILD)/bin/mkdemo --content content --out $(BUILD)/demo

run: demo
	$(BUILD)/bin/dalmuri --data $(BUILD)/demo

test-fast: demo
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-asan: setup
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDALMURI_SANITIZE=ON -DDALMURI_WERROR=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS)
	@$(ASAN_BUILD)/bin/mkdemo --content content --out $(ASAN_BUILD)/demo
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# libFuzzer targets, built with clang; `make fuzz` runs each FUZZ_RUNS times.
fuzz-build: setup
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DDALMURI_FUZZ=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)

fuzz: fuzz-build demo
	@scripts/fuzz $(FUZZ_BUILD) $(BUILD)/demo $(FUZZ_RUNS)

# The short run of every fuzz target that `make test` keeps building and passing.
test-fuzz: fuzz-build demo
	@scripts/fuzz $(FUZZ_BUILD) $(BUILD)/demo $(FUZZ_SMOKE_RUNS)

test: test-fast test-asan test-fuzz

bench: setup
	@cmake -S . -B $(BUILD) -DDALMURI_WERROR=ON -DDALMURI_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)
	@scripts/bench $(BUILD)

# The game, its tools, the demo data, the desktop entry, icons and manual
# pages; DESTDIR stages a package tree.
PREFIX ?= /usr/local
ROOT := $(DESTDIR)$(PREFIX)
TOOLS := dalmuri zsc dalmuri-pack dalmuri-data
ICON_SIZES := 16 32 48 64 128 256
INSTALLED_DIRS := bin share/dalmuri share/applications share/man/man1 share/man/man6 \
  $(foreach n,$(ICON_SIZES),share/icons/hicolor/$(n)x$(n)/apps)

# A data tree of its own, fresh from mkdemo: the one `make run` plays in
# also holds the player's saves and settings, which are not for installing.
install: build
	@rm -rf $(BUILD)/install-data
	@$(BUILD)/bin/mkdemo --content content --out $(BUILD)/install-data --icons $(BUILD)/icons >/dev/null
	@$(MAKE) --no-print-directory install-built DEMO=$(BUILD)/install-data

# Installs what is built already: the programs of $(BUILD)/bin, the data
# tree $(DEMO) and the icons mkdemo drew into $(ICONS).
DEMO ?= $(BUILD)/demo
ICONS ?= $(BUILD)/icons
install-built:
	@for d in $(INSTALLED_DIRS); do install -d "$(ROOT)/$$d"; done
	@for t in $(TOOLS); do install -m 755 $(BUILD)/bin/$$t "$(ROOT)/bin/$$t"; done
	@rm -rf "$(ROOT)/share/dalmuri" && cp -R "$(DEMO)" "$(ROOT)/share/dalmuri"
	@chmod -R u=rwX,go=rX "$(ROOT)/share/dalmuri"
	@install -m 644 dist/dalmuri.desktop "$(ROOT)/share/applications/dalmuri.desktop"
	@for n in $(ICON_SIZES); do install -m 644 "$(ICONS)/dalmuri-$$n.png" "$(ROOT)/share/icons/hicolor/$${n}x$${n}/apps/dalmuri.png"; done
	@install -m 644 dist/dalmuri.6 "$(ROOT)/share/man/man6/dalmuri.6"
	@install -m 644 dist/zsc.1 "$(ROOT)/share/man/man1/zsc.1"
	@echo "installed under $(ROOT)"

# Removes what install put there, and the folders it made once they are empty.
uninstall:
	@for t in $(TOOLS); do rm -f "$(ROOT)/bin/$$t"; done
	@rm -rf "$(ROOT)/share/dalmuri"
	@rm -f "$(ROOT)/share/applications/dalmuri.desktop" "$(ROOT)/share/man/man6/dalmuri.6" "$(ROOT)/share/man/man1/zsc.1"
	@for n in $(ICON_SIZES); do rm -f "$(ROOT)/share/icons/hicolor/$${n}x$${n}/apps/dalmuri.png"; done
	@for d in $(INSTALLED_DIRS); do \
	  while [ "$$d" != . ] && rmdir "$(ROOT)/$$d" 2>/dev/null; do d=$$(dirname "$$d"); done; \
	done
	@echo "removed from $(ROOT)"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
