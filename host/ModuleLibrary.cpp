/*
 * Loads a module with dlopen and looks its exports up by name into typed function pointers. Bind
 * throws when a name is missing, while BindOptional leaves a null pointer to be tested before
 * calling. The handle stays open as long as the object, since the pointers lead into the loaded
 * library.
 */
#include "host/ModuleLibrary.h"

#include <dlfcn.h>

ModuleLibrary::ModuleLibrary(const std::string& path)
    : m_path(path)
{
    // RTLD_LOCAL keeps the module's symbols to itself, so two modules cannot clash.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves the module's undefined functions here, so a missing one fails the load and
    // not a later call.
    if (m_handle == nullptr) {
        const char* why = dlerror();
        throw ModuleError("cannot load the module " + path + ": " + (why != nullptr ? why : "unknown error"));
    }
    try {
        Bind(InitializeScriptForms, "InitializeScriptForms");
        Bind(GetScriptInfo, "GetScriptInfo");
        Bind(SetCallbackFunction, "SetCallbackFunction");
        Bind(ShowExerForm, "ShowExerForm");
        Bind(GetExerFormAddress, "GetExerFormAddress");
        Bind(GetPropFormAddress, "GetPropFormAddress");
        Bind(GetPanelAddress, "GetPanelAddress");
        Bind(FinalizeScriptForms, "FinalizeScriptForms");
        BindOptional(GetTaskJournal, "GetTaskJournal");
        BindOptional(SetOwnMaterial, "SetOwnMaterial");
        BindOptional(GetShippedPictures, "GetShippedPictures");
        BindOptional(GetShippedPicture, "GetShippedPicture");
        BindOptional(CheckOwnExercise, "CheckOwnExercise");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed here.
        dlclose(m_handle);
        throw;
    }
}

ModuleLibrary::~ModuleLibrary()
{
    dlclose(m_handle);
}

template <typename Fn>
void ModuleLibrary::Bind(Fn& target, const char* name)
{
    void* symbol = dlsym(m_handle, name);
    if (symbol == nullptr)
        throw ModuleError("the module " + m_path + " does not export " + name);
    target = reinterpret_cast<Fn>(symbol);
}

template <typename Fn>
void ModuleLibrary::BindOptional(Fn& target, const char* name)
{
    target = reinterpret_cast<Fn>(dlsym(m_handle, name));
}
