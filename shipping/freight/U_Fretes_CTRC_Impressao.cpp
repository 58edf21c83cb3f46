// The print and preview command of the freight-bill browser: the title data, the
// generation of the bills' documents (print only), the dispatch to the configured
// print export and the built-in CTRC form.
#include "shipping/freight/U_Fretes_CTRC_Impressao.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Dialogs.h"
#include "shell/editions/EditionRegistry.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"

namespace FreteCTRCImpressao {

namespace {
QString Txt(const TDataSet& d, const char* c) { return TextoCampo(d, QString::fromLatin1(c)).trimmed(); }
double Num(const TDataSet& d, const char* c) { return NumeroCampo(d, QString::fromLatin1(c)); }
bool Nulo(const TDataSet& d, const char* c) { return d.FieldByName(QString::fromLatin1(c)).IsNull(); }
// Each CR or LF becomes one blank, so a CR LF pair leaves two blanks and the text keeps its
// length.
QString SemQuebras(QString t) { return t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')); }
QString Valor(const TDataSet& d, const char* c, const char* formato = "0.00")
{
    return FormatFloat(QString::fromLatin1(formato), Num(d, c)).trimmed();
}

// Who answers for the insurance, by RESPONSAVEL_SEGURO.
QString ResponsavelSeguro(int codigo)
{
    // The position in the table is the code: 0 gives REMETENTE and 5 gives TOMADOR DO SERVICO.
    // Inserting or reordering names changes what existing bills print. A code outside 0 to 5 gives
    // an empty text instead of reading past the table.
    static const char* const nomes[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "EMITENTE CTE", "TOMADOR DO SERVICO"};
    return codigo >= 0 && codigo < 6 ? QString::fromLatin1(nomes[codigo]) : QString();
}

const TFonte kNormal{normal};
const TFonte k17{comp17};
const TFonte k20{comp20};
} // namespace

QString ObservacaoCTRC(const TDataSet& f)
{
    QString texto = SemQuebras(TextoCampo(f, QStringLiteral("OBSERVACAO")));
    const std::pair<const char*, const char*> seguro[] = {
        {" RNTRC ", "NUMERO_RNTRC"}, {" SEGURADORA ", "SEGURADORA"}, {" APOLICE ", "NUMERO_APOLICE"}, {" AVERBACAO ", "AVERBACAO"}};
    // The test uses the trimmed value, so a column holding only blanks adds neither its label nor
    // its text.
    for (const auto& [rotulo, coluna] : seguro)
        if (!Txt(f, coluna).isEmpty()) texto += QString::fromLatin1(rotulo) + SemQuebras(TextoCampo(f, QString::fromLatin1(coluna)));
    // The null test is needed because 0 is a real code (REMETENTE). The responsible party is added
    // only when an insurer is named.
    if (!Txt(f, "SEGURADORA").isEmpty() && !Nulo(f, "RESPONSAVEL_SEGURO"))
        texto += QStringLiteral(" RESPONSAVEL SEGURO ") + ResponsavelSeguro(static_cast<int>(Num(f, "RESPONSAVEL_SEGURO")));
    return JuntaLinhas(texto).trimmed();
}

QStringList LinhasObservacaoCTRC(const QString& observacao)
{
    // The list has seven entries whatever the length of the text. The later starts are 54, 110,
    // 166, 222, 278 and 334, and anything past character 390 is dropped. A text of 120 characters
    // gives pieces of 54, 56 and 10, then four empty ones that CamposCTRC skips.
    QStringList linhas{observacao.left(54)};
    for (int inicio = 54; inicio < 390; inicio += 56) linhas << observacao.mid(inicio, 56);
    return linhas;
}

// Reads the current row of the dataset without moving it, so the caller positions the bill first.
// The fields come out in ascending line order with the observation last, and the print loop
// changes the line spacing on that basis.
std::vector<TCampoCTRC> CamposCTRC(const TDataSet& f, const std::optional<TPropriedadeCTRC>& remetente,
                                   const std::optional<TPropriedadeCTRC>& destinatario, const QString& cidadeEmpresa)
{
    std::vector<TCampoCTRC> c;
    auto campo = [&c](int linha, int coluna, const QString& texto, TFonte fonte = kNormal, bool direita = false) {
        c.push_back({linha, coluna, texto, fonte, direita});
    };
    const QString numero = FormatFloat(QStringLiteral("000000"), Num(f, "NUMERO_CTRC"));
    // The date is formatted once and cut by position into the day, month and year boxes:
    // 05/03/2024 gives 05, 03 and 2024. Changing the format string means changing the three mid()
    // calls as well.
    const QString emissao = FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
    campo(3, 77, numero);
    campo(6, 79, Txt(f, "CODIGO_FRETE"));
    campo(7, 57, cidadeEmpresa);
    campo(7, 74, emissao.mid(0, 2));
    campo(7, 78, emissao.mid(3, 2));
    campo(7, 81, emissao.mid(6, 4));

    campo(9, 13, Txt(f, "NOME_REMETENTE"));
    // With a rural property, its name takes the address line, while the sender's own name above
    // still comes from the bill. Unlike the receiver, the sender has no columns of its own that
    // take precedence over the property.
    campo(10, 13, remetente ? remetente->nome : Txt(f, "END_REMETENTE"));
    campo(11, 13, remetente ? remetente->cidade : Txt(f, "CID_REMETENTE"));
    campo(11, 65, remetente ? remetente->uf : Txt(f, "UF_REMETENTE"));
    campo(12, 13, remetente ? remetente->cpf : Txt(f, "CPF_CNPJ_REMETENTE"));
    campo(12, 61, remetente ? remetente->inscricao : Txt(f, "RG_INSC_REMETENTE"));

    // The receiver's own columns win; when empty, the entity's, or the rural property's.
    auto doDestinatario = [&](const char* proprio, const char* entidade, const QString& propriedade) {
        // Null is what decides here, not blank text: a column that is filled with blanks still
        // wins and prints as empty.
        if (!Nulo(f, proprio)) return Txt(f, proprio);
        return destinatario ? propriedade : Txt(f, entidade);
    };
    campo(14, 13, Txt(f, "NOME_DESTINATARIO"));
    // The property text is evaluated before the lambda runs, so the optional has to be tested here
    // too; reading it when there is no property would be undefined.
    campo(15, 13, doDestinatario("ENDERECO_DESTINATARIO", "END_DESTIN", destinatario ? destinatario->nome : QString()));
    campo(16, 13, doDestinatario("CIDADE_DESTINATARIO", "CID_DESTIN", destinatario ? destinatario->cidade : QString()));
    campo(16, 65, doDestinatario("UF_DESTINATARIO", "UF_DESTIN", destinatario ? destinatario->uf : QString()));
    // The tax number and the registration have no override on the bill, so the choice is directly
    // between property and entity.
    campo(17, 13, destinatario ? destinatario->cpf : Txt(f, "CPF_CNPJ_DESTINATARIO"));
    campo(17, 61, destinatario ? destinatario->inscricao : Txt(f, "RG_INSC_DESTINATARIO"));

    campo(19, 8, Txt(f, "NOME_CONSIGNATARIO").left(48), k17);
    campo(20, 8, Txt(f, "ENDERECO_CONSIGNATARIO").left(48), k17);
    // The limit of 48 characters applies to the joined text, so a long city name pushes out the
    // state rather than running over the form.
    campo(21, 8, (Txt(f, "CIDADE_CONSIGNATARIO") + QStringLiteral(" - ") + Txt(f, "UF_CONSIGNATARIO")).left(48), k17);
    // Paid by the sender (0) or by the receiver.
    campo(22, Num(f, "QUEMPAGA") == 0 ? 15 : 26, QStringLiteral("X"));
    // Either number may be missing. The field is placed only when at least one is present, and the
    // registration brings its own leading blank to separate it from the CNPJ.
    QString consignatario;
    if (!Txt(f, "CPF_CNPJ_CONSIGNATARIO").isEmpty()) consignatario = QStringLiteral("CNPJ:") + Txt(f, "CPF_CNPJ_CONSIGNATARIO");
    if (!Txt(f, "RG_INSC_CONSIGNATARIO").isEmpty()) consignatario += QStringLiteral(" I.E.:") + Txt(f, "RG_INSC_CONSIGNATARIO");
    if (!consignatario.isEmpty()) campo(23, 18, consignatario, k17);
    campo(23, 77, numero);

    campo(27, 5, Txt(f, "DESCRICAO_NATUREZA"));
    campo(27, 20, Valor(f, "QTDE_VOLUMES", "0"));
    campo(27, 29, Txt(f, "ESPECIE"));
    campo(27, 47, Valor(f, "PESO_FATURA"));
    campo(27, 57, Txt(f, "M3_LITROS"));
    campo(27, 62, Valor(f, "NOTA_SAIDA_TRANSPORTADA", "000000"));
    campo(27, 83, Valor(f, "TOTAL_FATURA"), kNormal, true);

    campo(31, 5, Txt(f, "MARCA_VEICULO"));
    campo(31, 25, Txt(f, "PLACA"));
    campo(31, 55, Txt(f, "CIDADE_PLACA"), kNormal, true);
    campo(31, 79, Txt(f, "UF_PLACA"), kNormal, true);

    campo(35, 5, Valor(f, "PESO_FRETE"), k17);
    campo(35, 16, Valor(f, "VALOR_SUBTOTAL"));
    campo(35, 26, Valor(f, "VALOR_SEC_CAT"), k17);
    campo(35, 29, Valor(f, "VALOR_DESPESAS"), k17);
    campo(35, 32, Valor(f, "VALOR_PEDAGIO"), k17);
    campo(35, 35, Valor(f, "VALOR_OUTROS"), k17);
    campo(35, 44, Valor(f, "VALOR_TOTAL"));
    // No ICMS at rate 0: base, rate and value stay blank.
    if (Num(f, "ALIQUOTA") > 0) {
        campo(35, 59, Valor(f, "BASE_CALCULO"));
        campo(35, 68, Valor(f, "ALIQUOTA", "0.0"));
        campo(35, 79, Valor(f, "VALOR_ICMS"));
    }
    campo(38, 6, Txt(f, "CIDADE_COLETA"));
    campo(38, 46, Txt(f, "CIDADE_ENTREGA"));

    const QStringList obs = LinhasObservacaoCTRC(ObservacaoCTRC(f));
    // The line follows the index, so skipping an empty piece doesn't move the others up. The first
    // piece starts two columns further right and is two characters shorter than the rest, matching
    // the cut in LinhasObservacaoCTRC.
    for (int i = 0; i < obs.size(); ++i)
        if (!obs[i].isEmpty()) campo(kPrimeiraLinhaObservacao + i, i == 0 ? 59 : 57, obs[i], k20);
    return c;
}

} // namespace FreteCTRCImpressao

// ---------------------------------------------------------------- the command

void TF_Fretes_CTRC::MontaImpressora()
{
    // This is the base setup of the job. ImprimeFormularioCTRC changes only the lines per inch
    // while placing fields and returns it to Seis after each bill.
    RDprint1.TamanhoQteLinhas = FreteCTRCImpressao::kLinhasCTRC;
    RDprint1.TamanhoQteColunas = FreteCTRCImpressao::kColunasCTRC;
    RDprint1.TamanhoQteLPP = Seis;
    RDprint1.FonteTamanhoPadrao = S10cpp;
    RDprint1.PortaComunicacao = QStringLiteral("LPT1");
    RDprint1.NumeroDeCopias = 1;
    RDprint1.Acentuacao = Transliterate;
    RDprint1.UsaGerenciadorImpr = true;
    RDprint1.TitulodoRelatorio = QStringLiteral("Emissão dos Fretes");
}

// The sender has to be passed on unchanged: ImprimeFretes compares it with B_Print to tell a print
// from a preview.
void TF_Fretes_CTRC::B_PrintClick(TObject* Sender) { ImprimeFretes(Sender); }

void TF_Fretes_CTRC::AvisaRotinaImpressaoIndisponivel()
{
    MessageDlg(QStringLiteral("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!"), mtError,
               mbOK, 0);
}

void TF_Fretes_CTRC::ImprimeFretes(TObject* Sender)
{
    // These are members shared with the title dialog. Clearing them keeps the data of an earlier
    // run from satisfying the checks in PassoTitulo.
    for (QString* t : {&objeto_custo, &observacao, &observacao_receber, &objeto_custo_receber, &especie_cobranca_receber, &empenho_receber})
        t->clear();
    vencimento_pagar = vencimento_receber = DataServidor();
    Imprimir = Sender == B_Print;
    ExigeSelecao();
    if (Imprimir) {
        // The case is read from the bill under the cursor and then applied to every selected bill.
        // It must be taken before GeraNotaFrete, which moves the cursor through the selection.
        const FreteCTRC::CasoTitulo caso = VerificaCaso();
        // The title data is asked for only when one of the three flags is set. GeraNotaFrete runs
        // in any case and, with no flag set, sends zeros, empty notes and today's date.
        if (caso.Coligada || caso.ModoTitulos || caso.Terceiros) PassoTitulo(caso);
        RDprint1.OpcoesPreview.Preview = false;
        GeraNotaFrete(true, caso);
    } else {
        // A preview generates no documents and marks nothing as printed, so its print button is
        // kept inactive.
        RDprint1.OpcoesPreview.Preview = true;
        RDprint1.OpcoesPreview.BotaoImprimir = Inativo;
        RDprint1.OpcoesPreview.BotaoSetup = Ativo;
    }
    // The bills are printed ('I') and their documents generated before the print routine
    // is looked for: a configured name this module does not export only says so.
    const QString rotina = LeConfiguracao(QStringLiteral("imprime_ctrc")).ToString().trimmed();
    if (!rotina.isEmpty()) {
        TF_Fretes_CTRC* navegador = this;
        try {
            // Only a failure to load the routine is turned into a message; other exceptions go on
            // to the caller. In both outcomes the built-in form isn't tried, because a configured
            // name replaces it.
            EditionRegistry::Call<ErroCarregandoDll, EditionKind::Browser>(rotina, QStringLiteral("erro tratado"), navegador);
        } catch (const ErroCarregandoDll&) {
            AvisaRotinaImpressaoIndisponivel();
        }
        return;
    }
    // A failure of the form is reported (the bills stay printed); the printer is closed
    // with what it was given and the list shows the bills as they now are.
    try {
        ImprimeFormularioCTRC();
    } catch (...) {
        // The form opens the printer but doesn't close it on failure, so that is done here. The
        // bare throw then passes on the original exception.
        RDprint1.Fechar();
        AbreFretes();
        throw;
    }
    AbreFretes();
}

std::optional<FreteCTRCImpressao::TPropriedadeCTRC> TF_Fretes_CTRC::PropriedadeDoFrete(const char* rural, const char* propriedade)
{
    // No value means that the bill's own columns are printed. That is the result when the flag
    // isn't 1 and also when the property isn't found.
    if (NumeroCampo(Q_Fretes, QString::fromLatin1(rural)) != 1) return std::nullopt;
    // The same query serves sender and receiver, so it is closed and reopened with the new key on
    // each call. The result holds copies of the texts, so the second call doesn't disturb the
    // first.
    Q_PropriedadeRural.Close();
    Q_PropriedadeRural.ParamByName(QStringLiteral("Propriedade")).AsFloat(NumeroCampo(Q_Fretes, QString::fromLatin1(propriedade)));
    Q_PropriedadeRural.Open();
    if (Q_PropriedadeRural.IsEmpty()) return std::nullopt;
    auto txt = [this](const char* c) { return TextoCampo(Q_PropriedadeRural, QString::fromLatin1(c)).trimmed(); };
    return FreteCTRCImpressao::TPropriedadeCTRC{txt("Propriedade"), txt("Cidade"), txt("UF"), txt("CPF"), txt("Inscricao")};
}

void TF_Fretes_CTRC::ImprimeFormularioCTRC()
{
    const QString cidade = Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), Variant(EmpresaEscolhida()))
                               ? TextoCampo(Q_Empresa, QStringLiteral("CIDADE")).trimmed()
                               : QString();
    RDprint1.Abrir();
    for (int i = 0; i < DBGrid1->SelectedRows.Count(); ++i) {
        // CamposCTRC and PropriedadeDoFrete both read the current row, so the cursor must be on
        // the bill before either is called.
        Q_Fretes.GotoBookmark(DBGrid1->SelectedRows.Items(i));
        // The page break comes before every bill but the first: three bills give two breaks and no
        // blank page at the end.
        if (i > 0) RDprint1.Novapagina();
        const auto campos = FreteCTRCImpressao::CamposCTRC(Q_Fretes, PropriedadeDoFrete("PROPRIEDADE_RURAL_REMETENTE", "ID_PROPRIEDADE_REMETENTE"),
                                       PropriedadeDoFrete("PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_DESTINATARIO"), cidade);
        for (const FreteCTRCImpressao::TCampoCTRC& c : campos) {
            // The observation lines go at one eighth of an inch, the rest at one sixth.
            RDprint1.TamanhoQteLPP = c.linha >= FreteCTRCImpressao::kPrimeiraLinhaObservacao ? Oito : Seis;
            if (c.direita) RDprint1.ImpD(c.linha, c.coluna, c.texto, c.fonte);
            else RDprint1.ImpF(c.linha, c.coluna, c.texto, c.fonte);
        }
        // A bill with an observation ends at Oito. Without this reset the next page would be
        // started at that spacing.
        RDprint1.TamanhoQteLPP = Seis;
    }
    RDprint1.Fechar();
}
