// The store's selling: the inventory's rows, each offered at half its price.
#include <cstdint>
#include <optional>

#include "actors/inventory.h"
#include "actors/items.h"
#include "common/frame_loop.h"
#include "common/korean.h"
#include "common/variables.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "text/requests.h"
#include "ui/inventory_panel.h"
#include "ui/screen.h"
#include "ui/status_panel.h"
#include "ui/store.h"
#include "video/display.h"

namespace {

constexpr int kGrey = 188;
constexpr int kBottomBar = 1;  // "NMenu.dat"
// How long after the last sale an emptied inventory still brings up the parting line.
constexpr uint32_t kMessageMs = 1000;
constexpr int kAnswerY = 284;

}  // namespace

void SellScreen() {
  int cursor = 1;
  bool yes = false;
  std::optional<uint32_t> lastSale;  // none until something is sold
  for (;;) {
    if (QuitArrived()) return;
    const uint32_t t0 = platform::Ticks();
    // Drops presses left from the previous pass before new ones are polled.
    ClearKeyPresses();
    PollKeyEdges();
    // Selling the last item ends the screen here, on the following pass. Entering with nothing to
    // sell leaves without the message, as lastSale is unset.
    if (FilledRows() == 0) {
      ClearKeyPresses();
      if (lastSale && t0 - *lastSale < kMessageMs)
        Hangul(230, 264, kGrey, 0, "%s", K("거 물건도 없이 뭘 팔겠다는건지...   "));
      return;
    }
    DrawStoreWorld();
    DrawStatusPanel();
    DrawBankFrame(g_sprites.menu, kBottomBar, 0, 422);
    DrawItemRows(cursor);
    const ScreenKeys p = ReadScreenKeys();
    if (p.up && cursor > 0) --cursor;
    if (p.down && cursor + 1 < kInventoryRows) ++cursor;
    if (p.left) yes = true;
    if (p.right) yes = false;
    if (p.escape) return;
    DrawStatusNumbers();
    DrawAnswerPlate(kAnswerY, yes);
    ComposeFrame();
    // An empty row moves the cursor up one row per pass, so from row 5 to a filled row 2 takes
    // three passes; running past row 0 leaves the screen.
    if (RowEmpty(cursor) && --cursor < 0) return;
    const InventoryRow& r = g_inventory.rows[cursor];
    const char* name = ItemName(r.category, r.index);
    // Halving rounds down: 75 gives 37. A row without a name gets 0 and cannot be sold.
    const int price = name ? ItemPrice(r.category, r.index) >> 1 : 0;
    if (name) {
      Hangul(200, 264, kStoreWhite, 0, K(" < %s >   %d 원에 파시겠읍니까 ?"), name, price);
      DrawYesNo(kAnswerY, yes);
    }
    if (p.enter) {
      if (!yes) return;
      if (name) {
        // The price was worked out before RemoveRow changes the rows that `r` refers to.
        SetScriptVariable(0, GetScriptVariable(0) + price);
        RemoveRow(cursor);
        // Back to No, so pressing Enter again leaves instead of selling another item.
        yes = false;
        lastSale = platform::Ticks();
      }
    }
    FlushTextRequests();
    PresentFrame();
    PaceFrame(t0);
  }
}
