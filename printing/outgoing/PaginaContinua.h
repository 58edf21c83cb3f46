#pragma once
// The page state of the 88-line continuous forms whose body runs over further forms (the
// Merovin continuous and Wendaro forms of the billed invoices, and the continuous loose
// invoices' forms): the body lines of the current form against its limit and the total
// carried. A body line past the limit closes the form with "A TRANSPORTAR...." and the
// total at column 10 on that line, changes the form (its foot, the new page, the head
// again) and opens the next with "DE TRANSPORTE...." and the same total on the line after
// the head; the pending line then prints below it.
#include "platform/core/Format.h"
#include <QtCore/QString>
#include <functional>

class TPaginaContinua {
public:
    using TImprime = std::function<void(int linha, int coluna, const QString& texto)>;

    // `linha` is the edition's current line; `troca` prints the closed form's foot, starts
    // the new page and prints the head (which calls Cabecalho).
    TPaginaContinua(int limite, int& linha, TImprime imprime, std::function<void()> troca)
        : limite_(limite), linha_(linha), imprime_(std::move(imprime)), troca_(std::move(troca))
    {
    }

    // The head was printed on the line `linha`: a form with no body line yet.
    void Cabecalho(int linha)
    {
        linha_ = linha;
        conta_ = 0;
    }
    // A new invoice's body: nothing carried.
    void Inicia(int linha)
    {
        Cabecalho(linha);
        total_ = 0;
    }
    // A new body line: the line and the form's count moved on, then the break.
    void NovaLinha()
    {
        ++linha_;
        ++conta_;
        QuebraPaginaNota();
    }
    // The break, when the form's body lines passed its limit.
    void QuebraPaginaNota()
    {
        if (conta_ <= limite_) return;
        const QString transportar = QStringLiteral("A TRANSPORTAR....           ") + Carregado();
        imprime_(linha_, 10, transportar);
        linhaTransporte_ = linha_;
        fimTransporte_ = 10 + static_cast<int>(transportar.size()) - 1;
        troca_();
        linhaTransporte_ = fimTransporte_ = 0;
        ++linha_;
        imprime_(linha_, 10, QStringLiteral("DE TRANSPORTE....           ") + Carregado());
        conta_ = 2;
        ++linha_;
    }
    void Soma(double valor) { total_ += valor; }
    double Total() const { return total_; }
    // While the form is being changed: the row and last column of its carried-out line.
    int LinhaTransporte() const { return linhaTransporte_; }
    int FimTransporte() const { return fimTransporte_; }

private:
    QString Carregado() const { return FormatFloat(QStringLiteral("##,###,##0.00"), total_); }

    int limite_;
    int& linha_;
    TImprime imprime_;
    std::function<void()> troca_;
    int conta_ = 0;
    double total_ = 0;
    int linhaTransporte_ = 0, fimTransporte_ = 0;
};
