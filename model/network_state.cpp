#include "network_state.h"

#include <utility>

namespace mnemra {

PublicStuff::PublicStuff() {
    SSEHistory.Allocate(MaxHistoryPoints, 2);
}

void PublicStuff::RebuildNetwork() {
    // Everything is allocated before anything is replaced, so that a network too large for the
    // memory leaves the old one whole instead of units and connections of different sizes.
    ConnectionTable connections(NumOutputUnits, NumInputUnits);
    UnitArray inputs(static_cast<std::size_t>(NumInputUnits) + 1);
    UnitArray outputs(static_cast<std::size_t>(NumOutputUnits) + 1);
    Connections = std::move(connections);
    InputUnits = std::move(inputs);
    OutputUnits = std::move(outputs);
}

PublicStuff& State() {
    static PublicStuff state;
    return state;
}

} // namespace mnemra
