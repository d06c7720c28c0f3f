// SSE histories put straight into the network state, for the tests of the chart and of what is
// saved from it.
#pragma once

#include "network_state.h"

#include <QList>

// A fresh state whose history holds the points sse[0], sse[1], ... at epochs 0, step, 2 step, ...
inline void HistoryOf(const QList<double>& sse, int step = 10) {
    mnemra::State() = mnemra::PublicStuff();
    mnemra::PublicStuff& st = mnemra::State();
    st.SSEPointCount = static_cast<std::int16_t>(sse.size());
    for (int n = 1; n <= sse.size(); ++n) {
        st.SSEHistory(n, 1) = (n - 1) * step;
        st.SSEHistory(n, 2) = sse[n - 1];
    }
}

// n points at epochs 0, step, 2 step, ... with a falling SSE: 2.5 n down to 2.5.
inline void History(int n, int step = 10) {
    QList<double> sse;
    for (int p = 1; p <= n; ++p)
        sse << 2.5 * (n - p + 1);
    HistoryOf(sse, step);
}
