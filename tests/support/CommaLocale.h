#pragma once

/// For its lifetime the process writes numbers and times the Finnish way: 1,5 and 13.05.00.
class TCommaLocale {
public:
    TCommaLocale();
    ~TCommaLocale();
};
