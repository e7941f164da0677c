/*
 * Checks how an address search picks its next probe. BeginSearch fills the shared AddressSearch
 * record, a test writes a reply's verdict into SearchState by hand, and SearchStep then either
 * prepares another ProbeRequest or returns false to end the search.
 */
#include "engine/Search.h"

#include "tests/engine/EngineTest.h"

using Search = EngineTest;

TEST_F(Search, StartsWithOneItemOfTheChosenType)
{
    // Address 9 goes out as 00 08, because frames count from zero, and dtAny begins with function
    // 3.
    const std::pair<TSearchDataType, const char*> cases[] = {
        {dtAny, "07 03 00 08 00 01"},           {dtCoil, "07 01 00 08 00 01"},
        {dtDiscreteInput, "07 02 00 08 00 01"}, {dtHoldingRegister, "07 03 00 08 00 01"},
        {dtInputRegister, "07 04 00 08 00 01"},
    };
    for (const auto& [type, probe] : cases) {
        BeginSearch(7, 9, 1, type);
        EXPECT_EQ(PollFrameOf(AddressSearch->ProbeRequest), WithCRC(probe));
        EXPECT_EQ(AddressSearch->SearchState, ssNextSlave);
    }
}

TEST_F(Search, EndsAfterSlave255OrOnceFound)
{
    // The first step reaches slave 255; the second finds none left and leaves the probe at FF.
    BeginSearch(254, 1, 1, dtAny);
    EXPECT_TRUE(SearchStep(*AddressSearch));
    EXPECT_FALSE(SearchStep(*AddressSearch));
    EXPECT_EQ(PollFrameOf(AddressSearch->ProbeRequest), WithCRC("FF 03 00 00 00 01"));

    BeginSearch(1, 1, 1, dtAny);
    AddressSearch->SearchState = ssFound;
    EXPECT_FALSE(SearchStep(*AddressSearch));
    EXPECT_EQ(AddressSearch->TrySlaveID, 1);
}

TEST_F(Search, TriesOtherFunctionsOnlyForAnyType)
{
    const auto functionsTried = [](TSearchDataType type) {
        BeginSearch(1, 1, 1, type);
        AddressSearch->SearchState = ssIllegalFunction;
        TBytes functions;
        while (SearchStep(*AddressSearch))
            functions.push_back(AddressSearch->ProbeRequest.PollFrame[1]);
        // The caption change waits in the window's queue and shows up in Effects once performed.
        WindowQueue.Perform();
        return functions;
    };
    EXPECT_EQ(functionsTried(dtHoldingRegister), TBytes());
    EXPECT_EQ(window.Effects, TEffects());
    EXPECT_EQ(functionsTried(dtAny), Hex("01 04 02"));
    EXPECT_EQ(window.Effects, TEffects{"caption: Function bitti"});
}

TEST_F(Search, StepsOnlyWithinTheAddressRange)
{
    // 65530 + 5 and 6 - 5 land exactly on the ends of the range, 65535 and 1. The INT32 steps
    // would take a 32-bit sum out of range. A refused step leaves the address as it was.
    const struct {
        int Address, Step;
        std::optional<int> Next;
    } cases[] = {
        {65530, 5, 65535}, {65535, 1, {}},     {6, -5, 1},         {5, -5, {}},
        {9, 0, 9},         {9, INT32_MAX, {}}, {9, INT32_MIN, {}},
    };
    for (const auto& [address, step, next] : cases) {
        BeginSearch(1, address, step, dtAny);
        AddressSearch->SearchState = ssIllegalAddress;
        EXPECT_EQ(SearchStep(*AddressSearch), next.has_value()) << address << " + " << step;
        EXPECT_EQ(AddressSearch->TryAddress, next.value_or(address));
        EXPECT_EQ(AddressSearch->ProbeRequest.ReadAddress, next.value_or(address));
    }
}
