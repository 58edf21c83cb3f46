// The Vintaro loose-invoice form, printed by a dot-matrix printer on its port: every
// selected invoice is written as plain text lines with the printer's escape codes into
// the print file "Nota.txt" (Windows-1252, CR LF, 36 lines a form), one after the other,
// and the file goes to the port "PRN" through the port service, never through a command
// line. A form holds 12 item lines; a full one closes with "A TRANSPORTAR" and the total
// of the items so far, and the next repeats the head and opens with "DE TRANSPORTE" and
// that total. Each invoice is marked printed by a statement of its own once its lines are
// written, whatever its situation, before the file goes to the port: a print folder that
// cannot be made stops the run before anything is marked, a port that fails is reported
// with the invoices already marked, as the form was written for them.
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/PrintJob.h"
#include "platform/print/TextPrint.h"
#include "printing/loose/ImpressaoNotaAvulsa.h"
#include "printing/return/EdicaoNotaDevolucao.h"
#include "printing/common/TrabalhoEdicao.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace {

const QString kPortaVintaro = QStringLiteral("PRN");

QString SqlCabecalhoVintaro()
{
    QStringList s;
    s << QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SERIE, NOTA_SAIDA.CODIGO_EMPRESA,")
      << QStringLiteral("       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.TOTAL_PRODUTOS,")
      << QStringLiteral("       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,")
      << QStringLiteral("       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_CORPO Observacao_Nota,")
      << QStringLiteral("       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,")
      << QStringLiteral("       NOTA_SAIDA.MARCA, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.PLACA_VEICULO,")
      << QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,")
      << QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,")
      << QStringLiteral("       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.UF UF_CLIENTE, CLIENTE.CEP CEP_CLIENTE,")
      << QStringLiteral("       CLIENTE.CGC CGC_CLIENTE, CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.TIPO_PESSOA,")
      << QStringLiteral("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE, NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,")
      << QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,")
      << TTrabalhoEdicao::ColunasNaturezaIcms()
      << QStringLiteral("       NORVA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI")
      << QStringLiteral("  FROM NORVA_MAT.NOTA_SAIDA NOTA_SAIDA, NORVA_FIN.CLIENTE CLIENTE, NORVA_VEN.TRANSPORTADORA TRANSPORTADORA,")
      << QStringLiteral("       NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE")
      << QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
      << QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
      << QStringLiteral("   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE")
      << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 0)")
      << QStringLiteral("   AND NOTA_SAIDA.ORIGEM = 'M'");
    return s.join(QLatin1Char('\n'));
}

// The invoice's lines part after part: items ('I'), discounts ('D'), due dates ('T').
QString SqlLinhasVintaro()
{
    return QStringLiteral(
        "SELECT 'I' TIPO, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, I.INSS, I.IRRF, I.IPI, I.ICMS,\n"
        "       (SELECT SUM(D.PERCENTUAL) FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
        "         WHERE D.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA) PERCENTUAL_DESCONTO,\n"
        "       (SELECT SUM(X.IPI_VALOR) FROM NORVA_MAT.ITEM_NOTA_SERVICO X\n"
        "         WHERE X.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA) VALOR_IPI_NOTA\n"
        "  FROM NORVA_MAT.ITEM_NOTA_SERVICO I\n"
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        "UNION ALL\n"
        "SELECT 'D' TIPO,\n"
        "       DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO',\n"
        "              'TR', 'DESCONTO PROMOCIONAL **', NULL) DESCRICAO,\n"
        "       0, D.PERCENTUAL, D.VALOR, 0, 0, 0, 0, 0, 0\n"
        "  FROM NORVA_MAT.NOTA_SAIDA_DESCONTO D\n"
        " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        "UNION ALL\n"
        "SELECT 'T' TIPO, NVL(TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), 'C/APRES') DESCRICAO,\n"
        "       0, NVL(T.VALOR, 0), 0, 0, 0, 0, 0, 0, 0\n"
        "  FROM NORVA_FIN.TITULO_RECEBER T\n"
        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " GROUP BY T.DATA_VENCIMENTO, T.VALOR");
}

// The mark of a printed invoice: its situation alone when the forms are not controlled
// (controla_formulario 0), else also its series and number.
QString SqlMarcaVintaro(bool soSituacao)
{
    return soSituacao ? QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA\n   SET SITUACAO = 'I'\n WHERE SEQUENCIAL_NOTA_SAIDA = :1")
                    : QStringLiteral("UPDATE NORVA_MAT.NOTA_SAIDA\n   SET SITUACAO = 'I', SERIE = 'U', NOTA_SAIDA = :2\n WHERE SEQUENCIAL_NOTA_SAIDA = :1");
}

QString CompletaEspacosVintaro(const QString& t, int n) { return t.size() >= n ? t : QString(n - t.size(), QLatin1Char(' ')) + t; }

// The text, then blanks, the whole cut to the width.
QString CompletaEspacosDireita(const QString& t, int n) { return (t + GeraEspacos(n - static_cast<int>(t.size()))).left(n); }

QByteArray Esc(char c) { return QByteArray("\x1b", 1) + c; }

class TEdicaoVintaro {
public:
    void Executa()
    {
        // The file is made and sent on every run: with no invoice selected the printer
        // gets an empty file.
        f_.Abrir(QStringLiteral("Nota.txt"));
        auto cabecalho = TTrabalhoEdicao::NovaConsulta(SqlCabecalhoVintaro());
        cabecalho->Open();
        cab_ = cabecalho.get();
        for (cabecalho->First(); !cabecalho->Eof(); cabecalho->Next()) {
            Nota();
            if (LeConfiguracao(QStringLiteral("controla_formulario")).ToString() == QLatin1String("0"))
                ::Executa(SqlMarcaVintaro(true), {{"1", Valor("SEQUENCIAL_NOTA_SAIDA")}});
            else
                ::Executa(SqlMarcaVintaro(false), {{"1", Valor("SEQUENCIAL_NOTA_SAIDA")}, {"2", numero_}});
        }
        cabecalho->Close();
        f_.Enviar(kPortaVintaro);
    }

private:
    QString Texto(const char* campo) const { return TextoCampo(*cab_, QString::fromLatin1(campo)); }
    double Valor(const char* campo) const { return NumeroCampo(*cab_, QString::fromLatin1(campo)); }
    void Linha(const QString& t = QString()) { f_.Linha(t); }
    void LinhaEsc(const QByteArray& esc, const QString& t = QString()) { f_.LinhaBytes(esc + RDCodifica(t, tcCp1252)); }
    void PulaLinhas(int n)
    {
        for (int i = 0; i < n; ++i) Linha();
    }
    static QString Valor12(double v) { return CompletaEspacosVintaro(FormatFloat(QStringLiteral("##,###,##0.00"), v), 12); }

    void Cabecalho(bool primeira)
    {
        LinhaEsc(Esc('0'));
        LinhaEsc(Esc('2'));
        LinhaEsc(Esc('G'));
        LinhaEsc(Esc('\x12'), GeraEspacos(69) + CompletaEspacosVintaro(FormatFloat(QStringLiteral("#######0"), numero_), 8));
        LinhaEsc(Esc('H'));
        Linha();
        Linha(GeraEspacos(60) + CompletaEspacosDireita(Texto("CODIGO_NATUREZA_OPERACAO"), 7));
        Linha(GeraEspacos(60) + Texto("DATA_EMISSAO"));
        PulaLinhas(2);
        Linha(GeraEspacos(8) + CompletaEspacosDireita(Texto("RAZAO_SOCIAL_CLIENTE"), 44) + GeraEspacos(primeira ? 4 : 13) + Texto("CEP_CLIENTE"));
        Linha(GeraEspacos(8) + CompletaEspacosDireita(Texto("ENDERECO_CLIENTE"), 35) + GeraEspacos(13) +
              CompletaEspacosDireita(Texto("BAIRRO_CLIENTE"), 17));
        Linha(GeraEspacos(8) + CompletaEspacosDireita(Texto("CIDADE_CLIENTE"), 27) + GeraEspacos(21) + Texto("UF_CLIENTE"));
        Linha(GeraEspacos(8) + CompletaEspacosDireita(cgc_, 23) + GeraEspacos(24) + CompletaEspacosDireita(Texto("INSCRICAO_ESTADUAL_CLIENTE"), 16));
        PulaLinhas(2);
    }

    void Nota()
    {
        cgc_ = TEdicaoNotaDevolucao::MascaraDocumento(Texto("CGC_CLIENTE"), Texto("TIPO_PESSOA"));
        // Every invoice keeps its own number, also under controlled forms: a number counted
        // by the run is no form's.
        numero_ = Valor("NOTA_SAIDA");
        auto q = Consulta(SqlLinhasVintaro(), {{"SEQ_NOTA", Valor("SEQUENCIAL_NOTA_SAIDA")}});
        Cabecalho(true);
        int contador = 21, naPagina = 0;
        double transportado = 0; // the items' total so far, carried over every form
        bool transporte = false, vencimentos = false;
        for (q->First(); !q->Eof(); q->Next()) {
            if (transporte && transportado != 0) {
                Linha(GeraEspacos(7) + QStringLiteral("DE TRANSPORTE") + GeraEspacos(40) + Valor12(transportado));
                transporte = false;
                ++naPagina;
            }
            ++naPagina;
            const QString tipo = TextoCampo(*q, QStringLiteral("TIPO"));
            const double unitario = NumeroCampo(*q, QStringLiteral("VALOR_UNITARIO")), total = NumeroCampo(*q, QStringLiteral("VALOR_TOTAL"));
            if (tipo == QLatin1String("I")) {
                Linha(GeraEspacos(1) + CompletaEspacosVintaro(FormatFloat(QStringLiteral("#,###,##0"), NumeroCampo(*q, QStringLiteral("QUANTIDADE"))), 8) +
                      GeraEspacos(1) + CompletaEspacosDireita(JuntaLinhas(TextoCampo(*q, QStringLiteral("DESCRICAO"))), 38) + GeraEspacos(1) +
                      CompletaEspacosVintaro(FormatFloat(QStringLiteral("##,###,##0.0000"), unitario), 9) + GeraEspacos(2) +
                      CompletaEspacosVintaro(FormatFloat(QStringLiteral("#,###,##0.00"), total), 10));
                transportado += total;
            } else if (tipo == QLatin1String("D")) {
                Linha(GeraEspacos(2) +
                      CompletaEspacosDireita(TextoCampo(*q, QStringLiteral("DESCRICAO")) + QStringLiteral(" (") +
                                                 CompletaEspacosVintaro(FormatFloat(QStringLiteral("##0.00%"), unitario), 7) + QStringLiteral(" )"),
                                             40) +
                      GeraEspacos(16) + Valor12(total));
            } else {
                if (!vencimentos) {
                    vencimentos = true;
                    Linha(GeraEspacos(12) + QStringLiteral("VENCIMENTO(s):"));
                    ++naPagina;
                    ++contador;
                }
                Linha(GeraEspacos(13) + TextoCampo(*q, QStringLiteral("DESCRICAO")) + QStringLiteral("  -  ") + Valor12(unitario));
            }
            if (naPagina >= 12) {
                transporte = true;
                LinhaEsc(Esc('\x12'), GeraEspacos(5) + QStringLiteral("A TRANSPORTAR") + GeraEspacos(40) + Valor12(transportado));
                // A closed form is always followed by a form with the head: the rest of the
                // lines, or at least the total, go on it.
                PulaLinhas(7);
                Cabecalho(false);
                contador = 21;
                naPagina = 0;
            }
            ++contador;
        }
        for (; contador <= 34; ++contador) Linha();
        const QString obs = JuntaLinhas(Texto("Observacao_Nota"));
        const QString total = CompletaEspacosVintaro(FormatFloat(QStringLiteral("#,###,##0.00"), Valor("VALOR_TOTAL")), 12);
        if (!obs.isEmpty()) {
            Linha(GeraEspacos(1) + obs.mid(0, 55));
            Linha(GeraEspacos(1) + CompletaEspacosDireita(obs.mid(55, 55), 55));
            Linha(GeraEspacos(1) + CompletaEspacosDireita(obs.mid(110, 55), 55) + GeraEspacos(1) + total);
        } else {
            PulaLinhas(2);
            Linha(GeraEspacos(58) + total);
        }
        for (contador += 6; contador <= 43; ++contador) Linha();
    }

    TArquivoImpressao f_;
    TQuery* cab_ = nullptr;
    double numero_ = 0;
    QString cgc_;
};

} // namespace

void ImpressaoNotaAvulsaVintaro(TComponent*, TRDprint*)
{
    TEdicaoVintaro edicao;
    edicao.Executa();
}

QStringList SqlNotaAvulsaVintaro() { return {SqlCabecalhoVintaro(), SqlLinhasVintaro(), SqlMarcaVintaro(true), SqlMarcaVintaro(false)}; }
