#pragma once

#include "module/records/GapfillExports.h"

#include <stdexcept>
#include <string>

/// A module's shared library, loaded by path with its exports bound by name, as the host
/// uses it. Unloaded when destroyed; the caller runs FinalizeScriptForms before that.
class ModuleLibrary {
public:
    /// Loads the library at path and binds every export. Throws ModuleError naming the
    /// file and what is missing.
    explicit ModuleLibrary(const std::string& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    /// The path the library was loaded from.
    const std::string& Path() const { return m_path; }

    InitializeScriptFormsFn InitializeScriptForms = nullptr;
    GetScriptInfoFn GetScriptInfo = nullptr;
    SetCallbackFunctionFn SetCallbackFunction = nullptr;
    ShowExerFormFn ShowExerForm = nullptr;
    GetExerFormAddressFn GetExerFormAddress = nullptr;
    GetPropFormAddressFn GetPropFormAddress = nullptr;
    GetPanelAddressFn GetPanelAddress = nullptr;
    FinalizeScriptFormsFn FinalizeScriptForms = nullptr;
    /// The task journal extension; null when the module does not have it, which is no fault.
    GetTaskJournalFn GetTaskJournal = nullptr;
    /// The own material extension; null when the module does not have it.
    SetOwnMaterialFn SetOwnMaterial = nullptr;
    /// The own words' check extensions; null when the module does not have them.
    GetShippedPicturesFn GetShippedPictures = nullptr;
    GetShippedPictureFn GetShippedPicture = nullptr;
    CheckOwnExerciseFn CheckOwnExercise = nullptr;

private:
    template <typename Fn>
    void Bind(Fn& target, const char* name);
    template <typename Fn>
    void BindOptional(Fn& target, const char* name);

    std::string m_path;
    void* m_handle = nullptr;
};

/// A module that cannot be loaded or lacks an export.
class ModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
