/*
 * Puts a re-billed order on the load list of its return occurrence, and takes it off again when
 * the re-billing is undone. GeraRomaneioRefaturamento looks for a list through the links already
 * stored, makes one if none is found, records the link and then updates the order.
 * DesfazPedidoRefaturado removes the link, and the order too if the re-billing created it, then
 * refreshes the occurrence record. The steps commit separately, so a failure halfway leaves
 * earlier steps stored and the undo is needed to remove them. The context class at the end passes
 * the screen's data through but puts in its own order and its own created flag.
 */
#include "orders/RefaturamentoOcorrencia.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
inline QString RefatCampo(const char* c) { return QString::fromLatin1(c); }
// A field's value, an empty one as NULL.
Variant RefatValor(const TDataSet& ds, const char* campo)
{
    // Numeric keys also travel as trimmed text, so " 123 " is bound as "123", and a field holding
    // only blanks becomes NULL.
    const QString texto = TextoCampo(ds, RefatCampo(campo)).trimmed();
    return texto.isEmpty() ? Variant(Null) : Variant(texto);
}
// Runs `acao`; any error is raised again with `prefixo` before its text.
template <typename F>
void RefatEnvolve(const char* prefixo, F&& acao)
{
    // EAbort is caught first so that it passes on unchanged, without a prefix. The other two
    // handlers raise a new Exception, so the original type is lost and only its text survives.
    try {
        acao();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(QString::fromUtf8(prefixo) + e.Message());
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(prefixo) + QString::fromUtf8(e.what()));
    }
}
} // namespace

QString PlacaRefaturamento(const QString& placa)
{
    const QString t = placa.trimmed();
    // "ABC1234" becomes "ABC 1234". A plate already written "ABC 1234" has eight characters and
    // falls through to the return below, which gives back the untrimmed input.
    if (t.length() == 7) return t.left(3) + QLatin1Char(' ') + t.mid(3, 4);
    return placa;
}

double BuscaRomaneioRefaturamento(TComponent*, double idBoletimOcorrenciaDev)
{
    // Both conditions look at the order of the link itself, so one link can be ruled out while
    // another link of the same occurrence still supplies the list. There is no sort: if several
    // links remain, the first row delivered decides.
    auto q = Consulta(QStringLiteral(" SELECT bpr.sequencial_romaneio\n"
                                     "   FROM norva_ven.boletim_pedido_refaturado bpr\n"
                                     "  WHERE bpr.id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev\n"
                                     "    AND NOT EXISTS (SELECT 1 FROM norva_ven.pedido pd\n"
                                     "                     WHERE pd.sequencial_pedido = bpr.sequencial_pedido\n"
                                     "                       and pd.situacao = 'F')\n"
                                     "    AND NOT EXISTS (SELECT 1 FROM norva_mat.nota_saida ns\n"
                                     "                     WHERE ns.sequencial_pedido = bpr.sequencial_pedido\n"
                                     "                       and ns.situacao = 'C')"),
                      {{"id_boletim_ocorrencia_dev", Variant(idBoletimOcorrenciaDev)}});
    // 0 stands for no list, and the caller tests for exactly that value before making a new one.
    return q->IsEmpty() ? 0 : NumeroCampo(*q, RefatCampo("SEQUENCIAL_ROMANEIO"));
}

void GravaPedidoRefaturado(TComponent*, double idBoletimOcorrenciaDev, double sequencialPedido, double sequencialRomaneio)
{
    RefatEnvolve("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! \r", [&] {
        // The update sets the order to the value it already has; its purpose is to let SQL%FOUND
        // tell whether the link exists. Only if it does not is a row inserted, so repeating the
        // call leaves a single link. The COMMIT ends the whole transaction of the session,
        // including earlier work still pending on it.
        Executa(QStringLiteral("BEGIN\n"
                               "  UPDATE /*PRG# 8339*/ norva_ven.boletim_pedido_refaturado \n"
                               "     SET sequencial_pedido = :sequencial_pedido\n"
                               "   WHERE id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev\n"
                               "     AND sequencial_romaneio = :sequencial_romaneio\n"
                               "     AND sequencial_pedido = :sequencial_pedido;\n"
                               "  IF NOT SQL%FOUND THEN \n"
                               "    INSERT INTO /*PRG# 8339*/ norva_ven.boletim_pedido_refaturado \n"
                               "      (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_romaneio, sequencial_pedido)\n"
                               "    VALUES (norva_ven.sq_boletim_pedido_refaturado.NEXTVAL, :id_boletim_ocorrencia_dev, :sequencial_romaneio, :sequencial_pedido);\n"
                               "  END IF;\n"
                               "  COMMIT; \n"
                               "END;"),
                {{"sequencial_pedido", Variant(sequencialPedido)},
                 {"id_boletim_ocorrencia_dev", Variant(idBoletimOcorrenciaDev)},
                 {"sequencial_romaneio", Variant(sequencialRomaneio)}});
    });
}

void GeraRomaneioRefaturamento(IOcorrenciaRefaturamento& ocorrencia, double idBoletimOcorrenciaDev, double sequencialPedido)
{
    // For occurrence 12, order 71 finds nothing, so a list such as 500 is made and linked. Order
    // 72 then finds 500 through the link of order 71 and joins the same list.
    double romaneio = BuscaRomaneioRefaturamento(nullptr, idBoletimOcorrenciaDev);
    if (romaneio == 0) {
        RefatEnvolve("Problemas ao Gerar o Romaneio! \r", [&] {
            // The number is drawn before the insert because the link and the order need it
            // afterwards.
            const double novo = ProximoSequencial(QStringLiteral("NORVA_VEN.SQ_ROMANEIO"));
            TDataSet& t = ocorrencia.Transporte();
            TDataSet& p = ocorrencia.Pedido();
            // Blank plates are stored as NULL, and the others are brought to the spaced form
            // first. The text can be passed untrimmed, as PlacaRefaturamento trims it for its own
            // test.
            auto placa = [&t](const char* campo) {
                const QString texto = TextoCampo(t, RefatCampo(campo));
                return texto.trimmed().isEmpty() ? Variant(Null) : Variant(PlacaRefaturamento(texto));
            };
            // The list is dated by the server's clock, but its departure date is the issue date of
            // the order. Company and sales region come from the order too, while vehicle, seal and
            // carrier come from the transport data of the return.
            Executa(QStringLiteral("INSERT INTO /*PRG# 8339*/ NORVA_VEN.ROMANEIO\n"
                                   "  (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_visto,\n"
                                   "   placa_veiculo, numero_lacre, sequencial_transportadora, liberado, uf_placa, placa_carreta,\n"
                                   "   placa_carreta2, codigo_veiculo, expedido)\n"
                                   "VALUES (:Sequencial_Romaneio, :Codigo_Empresa, SYSDATE, :Data_Saida, :Sequencial_Regiao_Venda, :Usuario_visto,\n"
                                   "   :placa_veiculo, :numero_lacre, :sequencial_transportadora, 1, :uf_placa, :placa_carreta,\n"
                                   "   :placa_carreta2, :codigo_veiculo, 1)"),
                    {{"Sequencial_Romaneio", Variant(novo)},
                     {"Codigo_Empresa", p.FieldByName(RefatCampo("Codigo_Empresa")).Value()},
                     {"Data_Saida", p.FieldByName(RefatCampo("Data_Emissao")).Value()},
                     {"Sequencial_Regiao_Venda", p.FieldByName(RefatCampo("Sequencial_regiao_venda")).Value()},
                     {"Usuario_visto", Variant(UsuarioAtual())},
                     {"placa_veiculo", placa("PLACA_VEICULO")},
                     {"numero_lacre", RefatValor(t, "NUMERO_LACRE")},
                     {"sequencial_transportadora", RefatValor(t, "SEQUENCIAL_TRANSPORTADORA")},
                     {"uf_placa", RefatValor(t, "UF_PLACA")},
                     {"placa_carreta", placa("PLACA_CARRETA")},
                     {"placa_carreta2", placa("PLACA_CARRETA2")},
                     {"codigo_veiculo", RefatValor(t, "CODIGO_VEICULO")}});
            // Set only after the insert has succeeded. If it fails, the exception leaves the
            // function and no link to a list that does not exist is written.
            romaneio = novo;
        });
    }
    if (romaneio > 0) {
        // The link is committed before the order is touched. If the update below fails, the link
        // stays until DesfazPedidoRefaturado removes it.
        GravaPedidoRefaturado(nullptr, idBoletimOcorrenciaDev, sequencialPedido, romaneio);
        RefatEnvolve("Problemas ao Relacionar o Pedido com o Romaneio! \r", [&] {
            // The order is closed, its loading position is reset to 0 and it receives the list
            // number, all in one statement, so it never carries the list while still open.
            Executa(QStringLiteral("BEGIN\n"
                                   "  update /*PRG# 8339*/ norva_ven.pedido \n"
                                   "   set fechado = 1 ,\n"
                                   "       ordem_carregamento = 0,\n"
                                   "       sequencial_romaneio = :sequencial_romaneio\n"
                                   "   where sequencial_pedido = :sequencial_pedido;\n"
                                   "  COMMIT;\n"
                                   "END;"),
                    {{"sequencial_romaneio", Variant(romaneio)}, {"sequencial_pedido", Variant(sequencialPedido)}});
        });
    }
}

void DesfazPedidoRefaturado(IOcorrenciaRefaturamento& ocorrencia, double sequencialPedido)
{
    // The statements are gathered into one block with a single commit at its end. If one of them
    // fails, Oracle undoes what the block had done so far, so the undo is never half stored.
    QString bloco = QStringLiteral("BEGIN\n");
    // The pending flag is reset only while the screen's control is hidden, and only then does the
    // block contain the occurrence parameter.
    if (!ocorrencia.ControleVisivel())
        bloco += QStringLiteral("  update norva_ven.boletim_ocorrencia_dev\n"
                                "     set pendente_refaturamento = 0\n"
                                "   where id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev;\n");
    // Deletes by order alone, whatever occurrence or list the link names, and runs before the
    // order itself is deleted.
    bloco += QStringLiteral("  delete /*PRG# 8321*/ from norva_ven.boletim_pedido_refaturado \n"
                            "   where sequencial_pedido = :sequencial_pedido;\n");
    // An order that existed before the re-billing keeps its row and items. For a created one, the
    // items are first set to not shipped with zero quantities, then deleted, and the order goes
    // last because the items refer to it.
    if (ocorrencia.PedidoCriadoNoRefaturamento())
        bloco += QStringLiteral("  update norva_ven.item_pedido\n"
                                "     set expedido =  0,\n"
                                "         quantidade_expedido = 0,\n"
                                "         quantidade_peso = 0\n"
                                "   where sequencial_pedido = :sequencial_pedido;\n"
                                "  delete from norva_ven.item_pedido where sequencial_pedido = :sequencial_pedido;\n"
                                "  delete from norva_ven.pedido where sequencial_pedido = :sequencial_pedido;\n");
    bloco += QStringLiteral("  commit;\nEND;");
    auto q = Prepara(bloco, {{"sequencial_pedido", Variant(sequencialPedido)}});
    // The text decides which parameters exist, so the occurrence is bound only if the reset was
    // included above.
    if (q->Params.FindParam(QStringLiteral("id_boletim_ocorrencia_dev")))
        q->ParamByName(QStringLiteral("id_boletim_ocorrencia_dev")).Value(ocorrencia.Ocorrencia().FieldByName(RefatCampo("ID_BOLETIM_OCORRENCIA_DEV")).Value());
    q->ExecSQL();
    // Runs after the commit, so the record on the screen takes up the state now stored.
    AtualizaSituacaoRefaturamento(ocorrencia);
}

void AtualizaSituacaoRefaturamento(IOcorrenciaRefaturamento& ocorrencia)
{
    TDataSet& o = ocorrencia.Ocorrencia();
    // The text is 'SIM' when refaturamento is 1 and nothing is pending. It is 'NÃO' when
    // refaturamento is 1 with another pending value, or when it is 0. Any other refaturamento,
    // null included, gives a null text.
    auto q = Consulta(QString::fromUtf8("Select bo.pendente_refaturamento ,\n"
                                        "       case bO.refaturamento when 1 then decode(bO.pendente_refaturamento, 0, 'SIM', 'NÃO') \n"
                                        "                             when 0 then 'NÃO' \n"
                                        "       end desc_rafaturamento\n"
                                        "  from norva_ven.boletim_ocorrencia_dev bo\n"
                                        " where bo.id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev"),
                      {{"id_boletim_ocorrencia_dev", o.FieldByName(RefatCampo("ID_BOLETIM_OCORRENCIA_DEV")).Value()}});
    // The fields can be assigned only while the record is being edited or inserted. In another
    // state, or if the occurrence is not in the table yet, the record stays as it is.
    if (q->IsEmpty() || (o.State() != dsEdit && o.State() != dsInsert)) return;
    o.FieldByName(RefatCampo("PENDENTE_REFATURAMENTO")).Value(q->FieldByName(RefatCampo("PENDENTE_REFATURAMENTO")).Value());
    o.FieldByName(RefatCampo("DESC_RAFATURAMENTO")).Value(q->FieldByName(RefatCampo("DESC_RAFATURAMENTO")).Value());
}

double TContextoRefaturamentoOcorrencia::IdBoletimOcorrenciaDev() const
{
    // Read from the screen at each call, so it follows the occurrence that is current there.
    return NumeroCampo(tela_.Ocorrencia(), RefatCampo("ID_BOLETIM_OCORRENCIA_DEV"));
}

// Keeps the address and not a copy: the query must live as long as this context may use it, and a
// later call replaces it.
void TContextoRefaturamentoOcorrencia::PedidoRefaturamento(TQuery& pedido) { pedido_ = &pedido; }

// Until an order has been handed over, the order known to the screen is used.
TDataSet& TContextoRefaturamentoOcorrencia::Pedido() { return pedido_ ? static_cast<TDataSet&>(*pedido_) : tela_.Pedido(); }

void TContextoRefaturamentoOcorrencia::geraRomaneioRefaturamento(double sequencialPedido, double idBoletimOcorrenciaDev)
{
    // The two numbers change places here: the interface takes the order first, the routine takes
    // the occurrence first. Both are doubles, so the compiler would not notice a mix-up. Passing
    // this object and not the screen makes the routine read the order held here.
    GeraRomaneioRefaturamento(*this, idBoletimOcorrenciaDev, sequencialPedido);
}

// The created flag of this context decides whether the order is deleted as well. It starts as
// false, so the order is kept unless PedidoCriado was called with true before.
void TContextoRefaturamentoOcorrencia::excluiPedidoRefaturado(double sequencialPedido) { DesfazPedidoRefaturado(*this, sequencialPedido); }
