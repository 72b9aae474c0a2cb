/*
 * Redraws the vehicle panel by polling: each pass pairs sale k with `status[k]` and `locks[k]`,
 * and keeps no state between frames.
 */
#include "game/vehicles/vehicle_panel_status.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/progress/money_format.h"
#include "game/vehicles/vehicle_sales.h"

void VehiclePanelStatus::on_frame() {
    const Save* save = Save::save.try_get();
    // Without a save, texts and locks stay as they were.
    if (!save) return;
    for (std::size_t k = 0; k < vehicle_sales.size(); ++k) {
        const VehicleSale& sale = *vehicle_sales[k];
        const bool owned = sale.owned_by(*save);
        // Either list may be shorter than the sales; each is checked separately. With `ind2` at 0,
        // k = 1 shows 80000 formatted and its lock.
        if (k < status.size()) {
            engine::Text& text = *status[k];
            text.text = owned ? owned_text : format_money(sale.price);
            text.color = owned ? owned_color : price_color;
        }
        if (k < locks.size()) locks[k]->set_active(!owned);
    }
}

// Registers during static initialisation; nothing here uses the constant.
static const engine::Registration<VehiclePanelStatus> registration("VehiclePanelStatus", [](auto& c) {
    c.field("status", &VehiclePanelStatus::status);
    c.field("locks", &VehiclePanelStatus::locks);
    c.field("owned_text", &VehiclePanelStatus::owned_text);
    c.field("owned_color", &VehiclePanelStatus::owned_color);
    c.field("price_color", &VehiclePanelStatus::price_color);
});
