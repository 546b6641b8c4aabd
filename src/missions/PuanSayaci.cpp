#include "missions/PuanSayaci.h"

#include <utility>

namespace cd {

namespace {

// Each member registers under the class name of its row, which the city set-up enables it by.
template <size_t... Rows>
bool RegisterMembers(std::index_sequence<Rows...>) {
    (RegisterComponentClass<PuanSayaci<Rows>>(kPuanTablosu[Rows].className), ...);
    return true;
}

[[maybe_unused]] const bool registered = RegisterMembers(std::make_index_sequence<kPuanTablosu.size()>());

}  // namespace

}  // namespace cd
