#pragma once
// A step of the e-document units in a transaction of its own on a database: committed when
// it runs through; on a failure rolled back before the failure is handled, an abort passing
// untouched. Inside a caller's transaction the caller commits (and rolls back).
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include <exception>

template <class FPasso, class FFalha>
void EmTransacaoEdoc(TDatabase& db, FPasso&& passo, FFalha&& falha)
{
    TOwnTransaction tx(db);
    try {
        passo();
        tx.Commit();
    } catch (const EAbort&) {
        tx.Rollback();
        throw;
    } catch (const std::exception& e) {
        tx.Rollback();
        falha(e);
    }
}

// The usual handling: the failure raised again as an error with the cause's text.
template <class FPasso>
void EmTransacaoEdoc(TDatabase& db, FPasso&& passo)
{
    EmTransacaoEdoc(db, passo, [](const std::exception& e) { throw Exception(ExceptionText(e)); });
}
