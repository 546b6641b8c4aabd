/*
 * Builds the view fields and their operations from one table, whose row index is also the index
 * into Gorunum that Show activates.
 */
#include "customise/ModifiyeKamerasi.h"

#include <functional>
#include <string>
#include <string_view>

namespace cd {

namespace {

struct View {
    std::string_view field;
    std::string_view operation;
};

// Row order must match Gorunum: row 2 binds field Plaka to Gorunum[2], and Plaka111 calls Show(2).
constexpr std::array<View, 5> kViews = {{
    {"AnaKamera", "AnaKamera111"},
    {"Renk", "Renk111"},
    {"Plaka", "Plaka111"},
    {"Spoiler", "Spoiler111"},
    {"ArabaSecimi", "ArabaSecimi111"},
}};

}  // namespace

void ModifiyeKamerasi::Describe(ClassBuilder<ModifiyeKamerasi>& c) {
    for (size_t i = 0; i < kViews.size(); ++i)
        c.Field(std::string(kViews[i].field), &ModifiyeKamerasi::Gorunum, i);
    for (size_t i = 0; i < kViews.size(); ++i) {
        // The index is captured by value because the operation runs after this loop has ended.
        c.Operation(std::string(kViews[i].operation),
                    std::function<void(ModifiyeKamerasi&)>([i](ModifiyeKamerasi& views) { views.Show(i); }));
    }
}

void ModifiyeKamerasi::Show(size_t live) const {
    for (size_t i = 0; i < Gorunum.size(); ++i)
        Gorunum[i].SetActive(i == live);
}

CD_REGISTER_COMPONENT(ModifiyeKamerasi);

}  // namespace cd
