// Loads the built kol_Gapfill.so the way a host does: by path, binding the exports by name,
// and reads the delivered record through its byte offsets only.

#include "module/records/GapfillExports.h"
#include "testsupport/ShellFixture.h"
#include "toolkit/TScreen.h"

#include <dlfcn.h>

#include <array>
#include <cstring>

namespace {

const std::string ModulePath = std::string(ZAP_BIN_DIR) + "/kol_Gapfill.so";

/// The record's fields as a host reads them from its bytes.
struct RawRecord {
    std::array<unsigned char, 112> Bytes {};
    std::string Props; ///< read through the handle at offset 88 during the call
    std::int32_t PropsRefCount = 0;

    template <typename T>
    T At(std::size_t offset) const
    {
        T value;
        std::memcpy(&value, Bytes.data() + offset, sizeof value);
        return value;
    }
};

std::vector<RawRecord> g_raw;

void ReceiveRaw(TRN_RESULTS& results)
{
    RawRecord raw;
    std::memcpy(raw.Bytes.data(), &results, raw.Bytes.size());
    auto handle = raw.At<std::uint32_t>(88);
    if (handle != 0) {
        const char* chars = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(handle));
        std::int32_t length;
        std::memcpy(&length, chars - 4, 4);
        std::memcpy(&raw.PropsRefCount, chars - 8, 4);
        raw.Props.assign(chars, static_cast<std::size_t>(length));
        EXPECT_EQ(chars[length], '\0');
    }
    g_raw.push_back(raw);
}

template <typename Fn>
Fn Bind(void* library, const char* name)
{
    void* symbol = dlsym(library, name);
    EXPECT_NE(symbol, nullptr) << name << " is not exported";
    return reinterpret_cast<Fn>(symbol);
}

using ModuleLoad = ShellFixture;

TEST_F(ModuleLoad, AHostLoadsTheLibraryRunsATrainingAndUnloadsIt)
{
    WriteArchive(Material());
    void* library = dlopen(ModulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    auto getScriptInfo = Bind<GetScriptInfoFn>(library, "GetScriptInfo");
    auto initialize = Bind<InitializeScriptFormsFn>(library, "InitializeScriptForms");
    auto setCallback = Bind<SetCallbackFunctionFn>(library, "SetCallbackFunction");
    auto showExerForm = Bind<ShowExerFormFn>(library, "ShowExerForm");
    auto exerForm = Bind<GetExerFormAddressFn>(library, "GetExerFormAddress");
    auto propForm = Bind<GetPropFormAddressFn>(library, "GetPropFormAddress");
    auto panel = Bind<GetPanelAddressFn>(library, "GetPanelAddress");
    auto finalize = Bind<FinalizeScriptFormsFn>(library, "FinalizeScriptForms");
    auto** exerFormData = static_cast<void**>(dlsym(library, "GapfillFormMain"));
    auto** propFormData = static_cast<void**>(dlsym(library, "GapfillPanelForm"));
    ASSERT_TRUE(getScriptInfo && initialize && setCallback && showExerForm && exerForm && propForm && panel
        && finalize && exerFormData && propFormData);
    // Only the contract is exported, not the module's own code.
    EXPECT_EQ(dlsym(library, "_ZN10CGapfiller12ResetContextEv"), nullptr);
    EXPECT_EQ(dlsym(library, "_Z11SendResultsR10CGapfillerPFvR11TRN_RESULTSEdb"), nullptr);

    SCRIPT_INIT info;
    getScriptInfo(&info);
    EXPECT_STREQ(info.Title, "Zapelnik - Pisanie");
    EXPECT_EQ(panel(), nullptr);

    // The host hands its own screen; the module gives the toolkit its old one back when
    // it is unloaded.
    TScreen* ownScreen = Screen;
    TScreen hostScreen;
    struct PutBack {
        TScreen* Own;
        ~PutBack() { Screen = Own; } // even when an assertion ends the test early
    } putBack { ownScreen };
    ASSERT_EQ(initialize(Application, &hostScreen), 0);
    EXPECT_EQ(Screen, &hostScreen);
    EXPECT_EQ(static_cast<void*>(exerForm()), *exerFormData);
    EXPECT_EQ(static_cast<void*>(propForm()), *propFormData);
    EXPECT_NE(panel(), nullptr);
    ASSERT_EQ(setCallback(&ReceiveRaw), 0);

    g_raw.clear();
    PressEscAt({ 2 });
    ASSERT_EQ(showExerForm(-5, 70000), 0);
    ASSERT_EQ(g_raw.size(), 1u);
    const RawRecord& r = g_raw[0];
    EXPECT_NEAR(r.At<double>(0), Now(), 1.0 / 24);
    EXPECT_GT(r.At<double>(8), 0.0);
    EXPECT_EQ(r.At<std::int32_t>(24), -5);
    EXPECT_EQ(r.At<std::int32_t>(28), 70000);
    EXPECT_EQ(r.At<std::int32_t>(32), 100);
    EXPECT_EQ(r.At<std::int32_t>(36), 0);
    EXPECT_EQ(r.At<std::int32_t>(48), 0);
    EXPECT_EQ(r.At<float>(68), 0.0f);
    EXPECT_EQ(r.At<float>(72), 60.0f);
    EXPECT_EQ(r.At<float>(76), 0.0f);
    EXPECT_EQ(r.At<std::uint32_t>(84), 0u) << "Script stays empty";
    EXPECT_EQ(r.At<double>(96), 0.0);
    EXPECT_EQ(r.At<std::uint8_t>(104), 1);
    // Props: the settings panel's parameter text, through a handle below 2 GiB.
    auto props = r.At<std::uint32_t>(88);
    EXPECT_NE(props, 0u);
    EXPECT_LT(props, 0x80000000u);
    EXPECT_GE(r.PropsRefCount, 1);
    EXPECT_NE(r.Props.find("GapfillCkPoziom="), std::string::npos) << r.Props;

    finalize();
    EXPECT_EQ(*exerFormData, nullptr);
    EXPECT_EQ(*propFormData, nullptr);
    ASSERT_EQ(dlclose(library), 0);
    EXPECT_EQ(dlopen(ModulePath.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr)
        << "the library stayed mapped after dlclose";
    EXPECT_EQ(Screen, ownScreen);
}

} // namespace
