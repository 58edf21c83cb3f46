#pragma once
// The formatted values the certificate and guide blocks read of the form, each at the
// moment its item prints: the page blocks of the form and the editions with footers of
// their own share them.
#include "platform/core/Format.h"
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"

// What the blocks read of the form, each value at the moment its item prints.
class TValoresBlocoCertificado {
public:
    explicit TValoresBlocoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f) : f_(f) {}

    QString Coluna(const char* nome) const { return f_.Q_Relatorio.FieldByName(QString::fromLatin1(nome)).AsString(); }
    QString Serie() const { return f_.edSerie->Text(); }
    QString Temperatura() const { return f_.edGrau1->Text() + QLatin1Char(' ') + f_.edGrau2->Text(); }
    QString Peso() const { return FormataPeso(f_.Total_Peso); }
    QString Quantidade() const { return FormataQuantidade(f_.Total_Quantidade); }
    // A weight ",0.000" right-aligned in 15, a quantity ",0.00" in 10 (never cut).
    static QString FormataPeso(double v) { return AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), v), 15); }
    static QString FormataQuantidade(double v) { return AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), v), 10); }
    QString Origem() const { return Coluna("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + f_.EdtSif->Text(); }
    QString Meio() const { return f_.edMeioTransporte->Text(); }
    QString Rodoviario() const { return QStringLiteral("Rodoviário - ") + Meio(); }
    // "Rodoviário - " in front under company data.
    QString Transporte(bool dados) const { return dados ? Rodoviario() : Meio(); }
    QString HoraLacre() const { return FormatDateTime(DefaultFormatSettings().LongTimeFormat, f_.AdrockDateTimeEdit3->Time()); }
    QString Lacre() const { return f_.edNumeroLacre->Text(); }
    QString Vias() const { return FormatFloat(QStringLiteral("00"), f_.edVias->Value()); }
    QString Lugar() const { return AlinhaDireita(Coluna("CIDADE"), 24) + QLatin1Char(','); }
    QString Consignatario() const { return f_.ImprimeDiversos ? QStringLiteral("DIVERSOS") : f_.Consignatario_Ini; }
    QString Destino() const { return f_.ImprimeDiversos ? QStringLiteral("DIVERSOS") : Coluna("DESTINO"); }
    // The issuing company of the invoice in print, as the screen that opened the form gave it.
    QString CidadeEmpresa() const { return f_.NotaEmImpressao.cidade; }
    QString NomeEmpresa() const { return f_.NotaEmImpressao.nomeEmpresa; }
    static QString Sif(const QString& numero) { return QStringLiteral("S.I.F. ") + numero; }
    static QString Dia(TDateTime d) { return FormatDateTime(QStringLiteral("dd"), d); }
    static QString Mes(TDateTime d) { return MesExtenso(DecompoeDataHora(d).Mes); }
    static QString Ano(TDateTime d, bool curto = false) { return FormatDateTime(curto ? QStringLiteral("yy") : QStringLiteral("yyyy"), d); }

    bool DadosEmpresa() const
    {
        TQuery& q = f_.Q_Verifica_Imprime_Dados;
        return q.Active() && !q.IsEmpty() && q.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsFloat() == 1;
    }

private:
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& f_;
};
