// The results store's own words: the words, sentences and pictures a therapist set up for a
// patient, kept beside the patient's trainings.
#include "host/ResultsStore.h"

#include "host/SqlStatement.h"
#include "host/SqlTransaction.h"
#include "host/StatementInUse.h"
#include "host/StoreError.h"

#include <map>

// Keeps a patient's own words and gives them back. StoreOwnWord writes one word by deleting the
// row with the same answer, inserting the new one and then adding its sentences under the new key.
// It opens no transaction, so its callers do: SetOwnWords for a whole list, ReplaceOwnWord for a
// word whose answer may have changed. A failure before Commit therefore leaves no word deleted but
// not written again. OwnWords reads in two passes, words first and sentences second, matched by
// word key.
void ResultsStore::StoreOwnWord(std::int64_t patient, const OwnWord& word)
{
    StatementInUse(Statement(DeleteWord))->Bind(1, patient).Bind(2, word.Answer).Run();
    StatementInUse use(Statement(InsertWord));
    SqlStatement& insert = use->Bind(1, patient)
                               .Bind(2, word.Answer)
                               .Bind(3, word.Caption)
                               .Bind(4, std::int64_t { word.Level });
    // A word without picture bytes gets NULL here rather than an empty blob.
    if (word.Picture.empty())
        insert.BindNull(5);
    else
        insert.BindBlob(5, word.Picture);
    insert.Bind(6, word.ShippedPicture).Bind(7, std::int64_t { word.Active ? 1 : 0 });
    if (!insert.Step())
        throw SqlError("the word was not stored");
    // The insert gives the new row's key back as its result row, which is why it is stepped and
    // not just run. The sentences need that key, so they come after it.
    const std::int64_t wordKey = insert.Int(0);
    for (std::size_t row = 0; row < word.Sentences.size(); ++row)
        StatementInUse(Statement(InsertWordSentence))
            ->Bind(1, wordKey)
            .Bind(2, static_cast<std::int64_t>(row))
            .Bind(3, word.Sentences[row])
            .Run();
}

void ResultsStore::SetOwnWords(const std::string& patient, const std::vector<OwnWord>& words)
{
    try {
        SqlTransaction transaction(*m_db);
        const std::int64_t id = PatientId(patient);
        for (const OwnWord& word : words)
            StoreOwnWord(id, word);
        // One commit covers the whole list: when the third of five words fails, the first two are
        // not kept either.
        transaction.Commit();
    } catch (const SqlError& error) {
        Fail("could not keep the own words", error);
    }
}

void ResultsStore::ReplaceOwnWord(
    const std::string& patient, const std::string& replaces, const OwnWord& word)
{
    try {
        SqlTransaction transaction(*m_db);
        const std::int64_t id = PatientId(patient);
        // StoreOwnWord deletes by the new answer alone. When "kot" becomes "pies", the row of
        // "kot" would stay beside the new one without this delete.
        StatementInUse(Statement(DeleteWord))->Bind(1, id).Bind(2, replaces).Run();
        StoreOwnWord(id, word);
        transaction.Commit();
    } catch (const SqlError& error) {
        Fail("could not keep the own word", error);
    }
}

void ResultsStore::DeleteOwnWord(const std::string& patient, const std::string& answer)
{
    try {
        SqlTransaction transaction(*m_db);
        StatementInUse find(Statement(FindPatient));
        // A patient the store does not know has no words, so the method leaves before any delete,
        // and the transaction ends without a commit.
        if (!find->Bind(1, patient).Step())
            return;
        const std::int64_t id = find->Int(0);
        StatementInUse(Statement(DeleteWord))->Bind(1, id).Bind(2, answer).Run();
        transaction.Commit();
    } catch (const SqlError& error) {
        Fail("could not take the own word away", error);
    }
}

std::vector<OwnWord> ResultsStore::OwnWords(const std::string& patient) const
{
    try {
        std::vector<OwnWord> words;
        std::map<std::int64_t, std::size_t> index;
        {
            StatementInUse use(Statement(ReadWords));
            SqlStatement& select = use->Bind(1, patient);
            while (select.Step()) {
                // Maps a word's key to its place in the list. An index stays right while the
                // vector grows, where a pointer to the element would not.
                index[select.Int(0)] = words.size();
                OwnWord& word = words.emplace_back();
                word.Answer = select.Text(1);
                word.Caption = select.Text(2);
                word.Level = static_cast<int>(select.Int(3));
                word.Picture = select.Text(4);
                word.ShippedPicture = select.Text(5);
                word.Active = select.Int(6) != 0;
            }
        }
        StatementInUse use(Statement(ReadWordSentences));
        SqlStatement& select = use->Bind(1, patient);
        while (select.Step())
            words[index.at(select.Int(0))].Sentences.push_back(select.Text(1));
        return words;
    } catch (const SqlError& error) {
        Fail("could not be read", error);
    }
}
