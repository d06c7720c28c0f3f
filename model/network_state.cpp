#include "network_state.h"

namespace mnemra {

PublicStuff::PublicStuff() {
    SSEHistory.Allocate(MaxHistoryPoints, 2);
}

void PublicStuff::RebuildNetwork() {
    InputUnits.assign(static_cast<std::size_t>(NumInputUnits) + 1, UnitRecord{});
    OutputUnits.assign(static_cast<std::size_t>(NumOutputUnits) + 1, UnitRecord{});
    Connections.Allocate(NumOutputUnits, NumInputUnits);
}

PublicStuff& State() {
    static PublicStuff state;
    return state;
}

} // namespace mnemra
