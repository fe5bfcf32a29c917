#include "sheet/sheet_notice.h"

#include <utility>
#include <vector>

namespace {

struct Entry {
    int key;
    SheetListener listener;
};

// Made on first use, so listeners added while the program's statics are made find it.
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

int g_nextKey = 1;

}  // namespace

int SheetListen(SheetListener listener) {
    const int key = g_nextKey++;
    Listeners().push_back({key, std::move(listener)});
    return key;
}

void SheetUnlisten(int key) {
    auto& list = Listeners();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->key == key) {
            list.erase(it);
            return;
        }
    }
}

void SheetNotify(int slot, SheetChange what, bool screened) {
    const SheetNotice notice{slot, what, screened};
    // A copy: a listener may add or take off listeners while it runs.
    const std::vector<Entry> list = Listeners();
    for (const auto& e : list)
        if (e.listener) e.listener(notice);
}
