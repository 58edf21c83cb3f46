/*
 * Prints a sanitary certificate or a transit guide with the same run, the flag given to the
 * constructor choosing the measures, the closing block and the page notices. Imprime lists the
 * products, then the remarks, fills the area that is left with asterisks and closes the last page
 * with Bloco. QuebraPagina does the same closing between pages and clears the page sums. The Linha
 * functions compose single texts from the form and the invoice.
 */
#include "printing/certificado/EdicaoCruvessa.h"
#include "printing/certificado/EdicaoComestivel.h"
#include "printing/certificado/RegrasCertificado.h"
#include "printing/certificado/ValoresCertificado.h"

TImpressaoCruvessa::TImpressaoCruvessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, bool certificado_) : f(form), certificado(certificado_) {}

void TImpressaoCruvessa::Imp(int linha, int coluna, const QString& texto, TFonte fonte) { f.RDprint1.ImpF(linha, coluna, texto, fonte, clNone); }

void TImpressaoCruvessa::Bloco()
{
    if (certificado) ImprimeRodapeCertificadoSanitarioCruvessa();
    else ImprimeRodapeGuiaTransitoCruvessa();
}

void TImpressaoCruvessa::QuebraPagina(int linhaContinua, int colunaContinua)
{
    // Comes first, while the sums still hold this page's totals and before linhaAtual goes back to
    // the top.
    Bloco();
    // 0 stands for the line the block leaves current.
    if (linhaContinua == 0) linhaContinua = linhaAtual;
    linhaAtual = primeiraLinha;
    if (colunaContinua > 0) Imp(linhaContinua, colunaContinua, QStringLiteral("CONTINUA..."));
    f.RDprint1.Novapagina();
    somaQuantidade = somaPeso = 0;
}

void TImpressaoCruvessa::Imprime()
{
    // The guard refuses an invoice without products; only the certificate keeps the flag.
    const int flag = ComestivelEdicao(f, QString());
    if (certificado) comestivel = flag;
    const bool comestivelCertificado = certificado && comestivel == 1;
    primeiraLinha = certificado && !comestivelCertificado ? 12 : 15;
    linhasPagina = certificado && !comestivelCertificado ? 12 : 10;
    deslocamento = comestivelCertificado ? -4 : 0;
    linhaAtual = primeiraLinha;
    somaQuantidade = somaPeso = 0;

    TQuery& q = f.Q_Relatorio;
    q.First();
    consignatario = q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    destino = q.FieldByName(QStringLiteral("DESTINO")).AsString();
    while (!q.Eof()) {
        if (Cheia()) QuebraPagina(ultimaLinhaProduto, 124);
        const double peso = q.FieldByName(QStringLiteral("PESO")).AsFloat();
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        Imp(linhaAtual, 4, q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        Imp(linhaAtual, 76 + deslocamento, TValoresBlocoCertificado::FormataPeso(peso));
        Imp(linhaAtual, 96 + deslocamento, TValoresBlocoCertificado::FormataQuantidade(quantidade));
        Imp(linhaAtual, 113 + deslocamento, q.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString());
        somaQuantidade += quantidade;
        somaPeso += peso;
        q.Next();
        ultimaLinhaProduto = linhaAtual;
        ++linhaAtual;
        f.Consignatario_Ini = consignatario;
        f.Destino_Ini = destino;
        f.Total_Quantidade = somaQuantidade;
        f.Total_Peso = somaPeso;
        f.VerificaDiversos();
    }

    const int largura = LarguraObservacao();
    // The guide breaks here so that its notice stands on the last product's line; a break inside
    // the remark loop gives the guide no notice.
    if (!certificado && f.Memo1->Lines().Count() >= 1 && Cheia()) QuebraPagina(ultimaLinhaProduto, 139);
    QString texto = JuntaLinhas(AparaTextoCertificado(f.Memo1->Lines().Text()));
    if (!texto.trimmed().isEmpty()) texto.prepend(QStringLiteral("OBS: "));
    while (!texto.isEmpty()) {
        if (Cheia()) {
            if (certificado) QuebraPagina(0, 124);
            else QuebraPagina(0, 0);
        }
        QString fatia = texto.left(largura);
        texto.remove(0, largura);
        // Fills the last slice to full width. If the width were 100, remarks of 145 characters
        // would become 150 with "OBS: " and print as one full line and one of 50 characters and 50
        // asterisks.
        fatia += RepeteCaractere(QLatin1Char('*'), largura - int(fatia.size()));
        Imp(linhaAtual, 4, fatia);
        ++linhaAtual;
    }
    while (!Cheia()) {
        Imp(linhaAtual, 4, RepeteCaractere(QLatin1Char('*'), largura));
        ++linhaAtual;
    }
    Bloco();
}

QString TImpressaoCruvessa::LinhaMarca() const
{
    const QString marca = f.Q_Relatorio.FieldByName(QStringLiteral("MARCA")).AsString();
    return marca.trimmed().isEmpty() ? RegistroCruvessa() : marca;
}

QString TImpressaoCruvessa::LinhaInspecao() const
{
    const TValoresBlocoCertificado v(f);
    if (v.DadosEmpresa()) return v.Coluna("MARCA") + QStringLiteral(" - S.I.F ") + v.Coluna("SIF");
    return v.Origem();
}

// With company data the text always begins with "RODOVIARIO", followed by the means and the plate
// where they are not blank. Without it, "RODOVIARIO" only stands in for a blank means when there
// is a plate: a plate alone gives "RODOVIARIO - " and the plate, a means alone prints by itself,
// and two blanks give an empty text.
QString TImpressaoCruvessa::LinhaTransporte() const
{
    const TValoresBlocoCertificado v(f);
    const QString meio = f.edMeioTransporte->Text();
    const QString placa = f.edPlaca->Text();
    const QString separador = QStringLiteral(" - ");
    QString r;
    if (v.DadosEmpresa()) {
        r = QStringLiteral("RODOVIARIO");
        if (!meio.trimmed().isEmpty()) r += separador + meio;
        if (!placa.trimmed().isEmpty()) r += separador + placa;
        return r;
    }
    if (!meio.trimmed().isEmpty()) r = meio;
    if (!placa.trimmed().isEmpty()) {
        if (r.isEmpty()) r = QStringLiteral("RODOVIARIO");
        r += separador + placa;
    }
    return r;
}
