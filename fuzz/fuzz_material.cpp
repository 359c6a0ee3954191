// Any bytes as the material text of an archive held in memory: the loader must finish,
// never read outside the text, let nothing reach the model that the screen's four rows of 15
// cells cannot show, and leave no exercise reading bytes that are gone once the material is.

#include "fuzz/MemoryArchive.h"
#include "material/MaterialLoader.h"
#include "material/Resdatfile.h"
#include "material/ResourceCheck.h"
#include "model/Cvektorkategorii.h"
#include "testsupport/TestArchive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

void CheckFitsTheScreen(const CVektorKategorii& material)
{
    for (const CKategoria& category : material.Kategorie) {
        for (const CCwGapfill& exercise : category.Cwiczenia) {
            int sentences = exercise.LiczbaZdan();
            if (sentences < 1 || sentences > MaterialLoader::MaxSentences)
                __builtin_trap();
            if (exercise.Po.size() != exercise.Przed.size()
                || exercise.Wyrazy.size() != exercise.Przed.size())
                __builtin_trap();
            for (const CWyraz& word : exercise.Wyrazy) {
                std::string letters(word.Litery.begin(), word.Litery.end());
                if (letters.empty()
                    || letters.substr(0, letters.find_first_of("!?")).size() > MaterialLoader::MaxLetters)
                    __builtin_trap();
            }
        }
    }
}

// Every text of the exercise, one after the other, each closed by a NUL.
AnsiString Texts(const CCwGapfill& exercise)
{
    AnsiString all = AnsiString(exercise.NazwaObrazka) + '\0' + AnsiString(exercise.Podpis) + '\0';
    for (int i = 0; i < exercise.LiczbaZdan(); ++i) {
        CWyraz word = exercise.GetWyraz(i);
        all += exercise.GetPrzed(i) + '\0' + exercise.GetPo(i) + '\0'
            + AnsiString(word.Litery.begin(), word.Litery.end()) + '\0';
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MemoryArchive file;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string archive
        = TestArchive().Add("kol_Gapfill.txt", text).Add("fot\\dom.jpg", "x").Add("v:\\kot.jpg", "x").Bytes();
    if (!file.Write(archive.data(), archive.size()))
        return 0;

    RESDATFILE reader(file.Path());
    std::vector<CCwGapfill> copies;
    std::vector<AnsiString> texts;
    {
        CVektorKategorii material;
        // No material stops the loading: a fault refuses its exercise, and nothing is raised.
        if (LoadMaterial(reader, material) != 1)
            __builtin_trap();
        CheckFitsTheScreen(material);
        MissingResourcesText(reader, material);
        for (const CKategoria& category : material.Kategorie)
            copies.insert(copies.end(), category.Cwiczenia.begin(), category.Cwiczenia.end());
        for (const CCwGapfill& exercise : copies)
            texts.push_back(Texts(exercise));
    }
    // The material is gone: the copies read their texts from the bytes they hold (freed
    // bytes would stop the sanitizer), and read them as they were.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (Texts(copies[i]) != texts[i])
            __builtin_trap();
    }
    return 0;
}
