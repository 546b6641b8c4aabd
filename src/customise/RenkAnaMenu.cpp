/*
 * Turns each row of the paint table into an operation that paints the body and saves the colour
 * number.
 */
#include "customise/RenkAnaMenu.h"

#include <functional>
#include <string>

namespace cd {

void RenkAnaMenu::Describe(ClassBuilder<RenkAnaMenu>& c) {
    DescribeFields(c);
    for (int32_t colour = 1; colour <= kColours; ++colour) {
        // Captured by value: row 0, BeyazRenkVer, keeps colour 1 and calls Choose(1).
        c.Operation(
            std::string(kBoyaRenkleri[colour - 1].operation),
            std::function<void(RenkAnaMenu&)>([colour](RenkAnaMenu& paint) { paint.Choose(colour); }));
    }
}

// Needs 1 to 11, since Paint indexes Renkler with colour - 1.
void RenkAnaMenu::Choose(int32_t colour) {
    Paint(colour);
    SavedState::WriteInt(keys::renk, colour);
}

CD_REGISTER_COMPONENT(RenkAnaMenu);

}  // namespace cd
