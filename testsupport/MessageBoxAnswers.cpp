/*
 * Switches the application to the headless backend and hooks its message box callback; the
 * destructor unhooks it but leaves the application headless.
 */
#include "testsupport/MessageBoxAnswers.h"

#include "toolkit/TApplication.h"

MessageBoxAnswers::MessageBoxAnswers(int answer)
    : m_backend(&Application->UseHeadless())
{
    m_backend->ClearMessageBoxes();
    m_backend->AnswerMessageBox = [answer](const MessageBoxCall&) { return answer; };
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    m_backend->AnswerMessageBox = nullptr;
    m_backend->ClearMessageBoxes();
}
