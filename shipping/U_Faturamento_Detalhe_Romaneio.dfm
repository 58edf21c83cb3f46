inherited F_Faturamento_Detalhe_Romaneio: TF_Faturamento_Detalhe_Romaneio
  Caption = 'Detalhes Romaneio'
  Position = poScreenCenter
  WindowState = wsMaximized
  KeyPreview = True
  Left = 0
  Top = 0
  Width = 1024
  Height = 770
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Visible = False
    end
    object btnImportarPesos: TSpeedButton
      Width = 110
      Caption = 'Importar Pesos'
      Tag = 1
    end
    object btnCalcularFrete: TSpeedButton
      Width = 110
      Caption = 'Calcular Frete'
      Tag = 2
    end
    object btnFecharFrete: TSpeedButton
      Width = 110
      Caption = 'Fechar Frete'
      Tag = 3
    end
    object btnEncerrar: TSpeedButton
      Width = 130
      Caption = '&Fechar Romaneio'
      Hint = 'Encerrar / Reabrir Encerramento do Frete'
      Tag = 4
    end
    object btnControlePallet: TSpeedButton
      Width = 120
      Caption = '&Controle Pallet'
      Tag = 5
    end
  end
  inherited PopupMenu1: TPopupMenu
    inherited Novo1: TMenuItem
      Visible = False
    end
  end
  object cbImportarPesos: TCheckBox
    Left = 640
    Top = 60
    Width = 120
    Height = 17
    Caption = 'Importar Pesos'
  end
  object pgc_dados_gerais: TPageControl
    Left = 0
    Top = 80
    Width = 1016
    Height = 660
    object TabDadosGerais: TTabSheet
      Caption = 'Dados Gerais'
      object pnlDados: TPanel
        Left = 0
        Top = 0
        Width = 1008
        Height = 330
        object Panel1: TPanel
          Left = 0
          Top = 0
          Width = 850
          Height = 270
            object lblRomaneio: TLabel
              Left = 8
              Top = 4
              Width = 90
              Height = 16
              Caption = 'Romaneio'
            end
            object txtRomaneio: TDBText
              Left = 8
              Top = 22
              Width = 90
              Height = 16
              DataField = 'SEQUENCIAL_ROMANEIO'
            end
            object Label6: TLabel
              Left = 106
              Top = 4
              Width = 90
              Height = 16
              Caption = 'Transportadora'
              FocusControl = DBEdit2
            end
            object DBEdit2: TDBEdit
              Left = 106
              Top = 20
              Width = 90
              Height = 21
              DataField = 'SEQUENCIAL_TRANSPORTADORA'
            end
            object b_transportadora: TSpeedButton
              Left = 198
              Top = 20
              Width = 24
              Height = 22
              Caption = '...'
            end
            object txtTransportadora: TDBText
              Left = 226
              Top = 22
              Width = 260
              Height = 16
              DataField = 'RAZAO_SOCIAL'
            end
            object lblPedidoCTe: TLabel
              Left = 500
              Top = 4
              Width = 90
              Height = 16
              Caption = 'Pedido CT-e'
              FocusControl = edtPedidoCTe
            end
            object edtPedidoCTe: TDBEdit
              Left = 500
              Top = 20
              Width = 90
              Height = 21
              DataField = 'ID_CTE_PEDIDO'
            end
            object btnPesquisaPedidoCTe: TSpeedButton
              Left = 592
              Top = 20
              Width = 24
              Height = 22
              Caption = '...'
            end
            object lblTipoOperacao: TLabel
              Left = 630
              Top = 4
              Width = 120
              Height = 16
              Caption = 'Tipo Operação'
            end
            object cmbTipoOperacao: TDBLookupComboBox
              Left = 630
              Top = 20
              Width = 200
              Height = 21
                  end
            object Label7: TLabel
              Left = 8
              Top = 48
              Width = 90
              Height = 16
              Caption = 'Veículo'
              FocusControl = DBEdit7
            end
            object DBEdit7: TDBEdit
              Left = 8
              Top = 64
              Width = 90
              Height = 21
              DataField = 'CODIGO_VEICULO'
            end
            object b_veiculo: TSpeedButton
              Left = 100
              Top = 64
              Width = 24
              Height = 22
              Caption = '...'
            end
            object txtVeiculo: TDBText
              Left = 128
              Top = 66
              Width = 480
              Height = 16
              DataField = 'VEICULO_DESCRICAO'
            end
            object Label8: TLabel
              Left = 8
              Top = 92
              Width = 90
              Height = 16
              Caption = 'Motorista'
              FocusControl = DBEdit8
            end
            object DBEdit8: TDBEdit
              Left = 8
              Top = 108
              Width = 90
              Height = 21
              DataField = 'CODIGO_MOTORISTA'
            end
            object b_motorista: TSpeedButton
              Left = 100
              Top = 108
              Width = 24
              Height = 22
              Caption = '...'
            end
            object txtMotorista: TDBText
              Left = 128
              Top = 110
              Width = 240
              Height = 16
              DataField = 'MOTORISTA_NOME'
            end
            object Label9: TLabel
              Left = 380
              Top = 92
              Width = 90
              Height = 16
              Caption = 'Entregador 1'
              FocusControl = DBEdit9
            end
            object DBEdit9: TDBEdit
              Left = 380
              Top = 108
              Width = 90
              Height = 21
              DataField = 'CODIGO_ENTREGADOR'
            end
            object b_entregador: TSpeedButton
              Left = 472
              Top = 108
              Width = 24
              Height = 22
              Caption = '...'
            end
            object txtEntregador: TDBText
              Left = 500
              Top = 110
              Width = 200
              Height = 16
              DataField = 'ENTREGADOR_NOME'
            end
            object Label10: TLabel
              Left = 380
              Top = 136
              Width = 90
              Height = 16
              Caption = 'Entregador 2'
              FocusControl = DBE_Entregador2
            end
            object DBE_Entregador2: TDBEdit
              Left = 380
              Top = 152
              Width = 90
              Height = 21
              DataField = 'CODIGO_ENTREGADOR2'
            end
            object b_entregador2: TSpeedButton
              Left = 472
              Top = 152
              Width = 24
              Height = 22
              Caption = '...'
            end
            object txtEntregador2: TDBText
              Left = 500
              Top = 154
              Width = 200
              Height = 16
              DataField = 'ENTREGADOR_NOME2'
            end
            object Label4: TLabel
              Left = 8
              Top = 136
              Width = 90
              Height = 16
              Caption = 'Pesagem'
              FocusControl = DBEdit13
            end
            object DBEdit13: TDBEdit
              Left = 8
              Top = 152
              Width = 90
              Height = 21
              DataField = 'ID_PESAGEM'
            end
            object btn_pesagem: TSpeedButton
              Left = 100
              Top = 152
              Width = 24
              Height = 22
              Caption = '...'
            end
            object txtPesagem: TDBText
              Left = 128
              Top = 154
              Width = 240
              Height = 16
              DataField = 'DESCRICAO_PESAGEM'
            end
            object lblPlaca: TLabel
              Left = 8
              Top = 180
              Width = 90
              Height = 16
              Caption = 'Placa'
              FocusControl = DBEdit1
            end
            object DBEdit1: TDBEdit
              Left = 8
              Top = 196
              Width = 90
              Height = 21
              DataField = 'PLACA_VEICULO'
            end
            object lblUF: TLabel
              Left = 106
              Top = 180
              Width = 50
              Height = 16
              Caption = 'UF'
              FocusControl = cmbUF
            end
            object cmbUF: TDBComboBox
              Left = 106
              Top = 196
              Width = 60
              Height = 21
              DataField = 'UF_PLACA'
            end
            object lblPlacaCarreta: TLabel
              Left = 174
              Top = 180
              Width = 90
              Height = 16
              Caption = 'Placa Carreta'
              FocusControl = DBEdit3
            end
            object DBEdit3: TDBEdit
              Left = 174
              Top = 196
              Width = 90
              Height = 21
              DataField = 'PLACA_CARRETA'
            end
            object lblPlacaCarreta2: TLabel
              Left = 272
              Top = 180
              Width = 90
              Height = 16
              Caption = 'Placa Carreta 2'
              FocusControl = DBEdit10
            end
            object DBEdit10: TDBEdit
              Left = 272
              Top = 196
              Width = 90
              Height = 21
              DataField = 'PLACA_CARRETA2'
            end
            object Label1: TLabel
              Left = 380
              Top = 180
              Width = 140
              Height = 16
              Caption = 'Lacre'
              FocusControl = DBEdit6
            end
            object DBEdit6: TDBEdit
              Left = 380
              Top = 196
              Width = 140
              Height = 21
              DataField = 'NUMERO_LACRE'
            end
            object lblHorarioLacre: TLabel
              Left = 528
              Top = 180
              Width = 80
              Height = 16
              Caption = 'Horário Lacre'
              FocusControl = DBEdit11
            end
            object DBEdit11: TDBEdit
              Left = 528
              Top = 196
              Width = 80
              Height = 21
              DataField = 'HORARIO_LACRE'
            end
            object lblCertificado: TLabel
              Left = 616
              Top = 180
              Width = 100
              Height = 16
              Caption = 'Certificado'
              FocusControl = DBEdit12
            end
            object DBEdit12: TDBEdit
              Left = 616
              Top = 196
              Width = 100
              Height = 21
              DataField = 'NUMERO_CERTIFICADO'
            end
            object lblCarregamento: TLabel
              Left = 724
              Top = 180
              Width = 100
              Height = 16
              Caption = 'Carregamento'
              FocusControl = DBEditCarregamento
            end
            object DBEditCarregamento: TDBEdit
              Left = 724
              Top = 196
              Width = 100
              Height = 21
              DataField = 'CARREGAMENTO'
            end
            object lblSeloFiscal: TLabel
              Left = 8
              Top = 224
              Width = 100
              Height = 16
              Caption = 'Selo Fiscal'
              FocusControl = DBEditSeloNumero
            end
            object DBEditSeloNumero: TDBEdit
              Left = 8
              Top = 240
              Width = 100
              Height = 21
              DataField = 'SELO_FISCAL_NUMERO'
            end
            object DBEditSeloDigito: TDBEdit
              Left = 116
              Top = 240
              Width = 40
              Height = 21
              DataField = 'SELO_FISCAL_DIGITO'
            end
            object DBEditSeloSerie: TDBEdit
              Left = 164
              Top = 240
              Width = 60
              Height = 21
              DataField = 'SELO_FISCAL_SERIE'
            end
          object pnlSetorEntrega: TPanel
            Left = 700
            Top = 48
            Width = 140
            Height = 58
                object Label5: TLabel
                  Left = 0
                  Top = 0
                  Width = 90
                  Height = 16
                  Caption = 'Setor Entrega'
                  FocusControl = DBEdit15
                end
                object DBEdit15: TDBEdit
                  Left = 0
                  Top = 18
                  Width = 80
                  Height = 21
                  DataField = 'CODIGO_SETOR_ENTREGA'
                end
                object b_setor_entrega: TSpeedButton
                  Left = 84
                  Top = 18
                  Width = 24
                  Height = 22
                  Caption = '...'
                end
                object txtSetorEntrega: TDBText
                  Left = 0
                  Top = 40
                  Width = 130
                  Height = 16
                  DataField = 'DESCRICAO_SETOR_ENTREGA'
                end
          end
        end
        object Panel2: TPanel
          Left = 0
          Top = 270
          Width = 400
          Height = 60
                object Label2: TLabel
                  Left = 8
                  Top = 4
                  Width = 90
                  Height = 16
                  Caption = 'Qtde. Ganchos'
                  FocusControl = DBEdit4
                end
                object DBEdit4: TDBEdit
                  Left = 8
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'QUANTIDADE_GANCHO'
                end
                object Label3: TLabel
                  Left = 106
                  Top = 4
                  Width = 90
                  Height = 16
                  Caption = 'Qtde. Pallets'
                  FocusControl = DBEdit5
                end
                object DBEdit5: TDBEdit
                  Left = 106
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'QUANTIDADE_PALLET'
                end
        end
        object Panel5: TPanel
          Left = 400
          Top = 270
          Width = 450
          Height = 60
                object lblContainer: TLabel
                  Left = 8
                  Top = 4
                  Width = 120
                  Height = 16
                  Caption = 'Container'
                  FocusControl = DBEditContainer
                end
                object DBEditContainer: TDBEdit
                  Left = 8
                  Top = 20
                  Width = 120
                  Height = 21
                  DataField = 'NUMERO_CONTAINER'
                end
                object lblLacreAgencia: TLabel
                  Left = 136
                  Top = 4
                  Width = 100
                  Height = 16
                  Caption = 'Lacre Agência'
                  FocusControl = DBEditLacreAgencia
                end
                object DBEditLacreAgencia: TDBEdit
                  Left = 136
                  Top = 20
                  Width = 100
                  Height = 21
                  DataField = 'NUMERO_LACRE_AGENCIA'
                end
                object lblLacreNavio: TLabel
                  Left = 244
                  Top = 4
                  Width = 90
                  Height = 16
                  Caption = 'Lacre Navio'
                  FocusControl = DBEditLacreNavio
                end
                object DBEditLacreNavio: TDBEdit
                  Left = 244
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'LACRE_NAVIO'
                end
                object lblLacreInspecao: TLabel
                  Left = 342
                  Top = 4
                  Width = 90
                  Height = 16
                  Caption = 'Lacre Inspeção'
                  FocusControl = DBEditLacreInspecao
                end
                object DBEditLacreInspecao: TDBEdit
                  Left = 342
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'LACRE_INSPECAO'
                end
        end
        object gbSituacaoCliente: TGroupBox
          Left = 856
          Top = 0
          Width = 150
          Height = 242
          Caption = 'Situação do Cliente '
          object lblCreditoColunaCliente: TLabel
            Left = 4
            Top = 16
            Width = 70
            Height = 16
            Caption = 'Cliente'
          end
          object lblCreditoColunaRede: TLabel
            Left = 78
            Top = 16
            Width = 70
            Height = 16
            Caption = 'Rede'
          end
          object lblCreditoCreditoTotal: TLabel
            Left = 4
            Top = 34
            Width = 142
            Height = 16
            Caption = 'Limite Crédito'
          end
          object txtCreditoTotal: TDBText
            Left = 4
            Top = 50
            Width = 70
            Height = 16
            DataField = 'VALOR_CREDITO_TOTAL'
          end
          object txtRedeCreditoTotal: TDBText
            Left = 78
            Top = 50
            Width = 70
            Height = 16
            DataField = 'VALOR_CREDITO_TOTAL'
          end
          object lblCreditoTolerancia: TLabel
            Left = 4
            Top = 68
            Width = 142
            Height = 16
            Caption = 'Tolerância Categ.'
          end
          object txtTolerancia: TDBText
            Left = 4
            Top = 84
            Width = 70
            Height = 16
            DataField = 'VALOR_TOLERANCIA_CTG'
          end
          object txtRedeTolerancia: TDBText
            Left = 78
            Top = 84
            Width = 70
            Height = 16
            DataField = 'VALOR_TOLERANCIA_CTG'
          end
          object lblCreditoDebito: TLabel
            Left = 4
            Top = 102
            Width = 142
            Height = 16
            Caption = 'Débito'
          end
          object txtDebito: TDBText
            Left = 4
            Top = 118
            Width = 70
            Height = 16
            DataField = 'VALOR_DEBITO_FINANCEIRO'
          end
          object txtRedeDebito: TDBText
            Left = 78
            Top = 118
            Width = 70
            Height = 16
            DataField = 'VALOR_DEBITO_FINANCEIRO'
          end
          object lblCreditoPendentes: TLabel
            Left = 4
            Top = 136
            Width = 142
            Height = 16
            Caption = 'Pedidos Pendentes'
          end
          object txtPendentes: TDBText
            Left = 4
            Top = 152
            Width = 70
            Height = 16
            DataField = 'VALOR_DEBITO_PED_EXIBICAO'
          end
          object txtRedePendentes: TDBText
            Left = 78
            Top = 152
            Width = 70
            Height = 16
            DataField = 'VALOR_DEBITO_PED_EXIBICAO'
          end
          object lblCreditoDisponivel: TLabel
            Left = 4
            Top = 170
            Width = 142
            Height = 16
            Caption = 'Saldo'
          end
          object txtDisponivel: TDBText
            Left = 4
            Top = 186
            Width = 70
            Height = 16
            DataField = 'VALOR_DISPONIVEL_EXIBICAO'
          end
          object txtRedeDisponivel: TDBText
            Left = 78
            Top = 186
            Width = 70
            Height = 16
            DataField = 'VALOR_DISPONIVEL_EXIBICAO'
          end
          object lblLimite: TLabel
            Left = 4
            Top = 204
            Width = 142
            Height = 16
            Caption = 'Limite p/ Pedido'
          end
          object txtLimitePedido: TDBText
            Left = 4
            Top = 220
            Width = 70
            Height = 16
            DataField = 'VALOR_LIMITE_PEDIDO'
          end
          object txtRedeLimitePedido: TDBText
            Left = 78
            Top = 220
            Width = 70
            Height = 16
            DataField = 'VALOR_LIMITE_PEDIDO_REDE'
          end
        end
      end
      object PageControl1: TPageControl
        Left = 0
        Top = 336
        Width = 1008
        Height = 290
        object TabSheet1: TTabSheet
          Caption = 'Pedidos Sem Leitor'
          object btnObterPeso: TSpeedButton
            Left = 8
            Top = 4
            Width = 150
            Height = 22
            Caption = 'Obter Peso'
            Hint = 'Obter Peso Líquido da Pesagem Balanção informada'
          end
          object lblStatusImportacao: TLabel
            Left = 170
            Top = 8
            Width = 300
            Height = 16
          end
          object grdItemPedido: TcxGrid
            Left = 0
            Top = 30
            Width = 980
            Height = 180
            object viewItemPedido: TcxGridDBTableView
              object viewItemPedidoCODIGO_PRODUTO: TcxGridDBColumn
                Caption = 'Produto'
                DataBinding.FieldName = 'CODIGO_PRODUTO'
                Width = 70
              end
              object viewItemPedidoDESCRICAO: TcxGridDBColumn
                Caption = 'Descrição'
                DataBinding.FieldName = 'DESCRICAO'
                Width = 260
              end
              object viewItemPedidoCANCELADO: TcxGridDBColumn
                Caption = 'Em Falta'
                DataBinding.FieldName = 'CANCELADO'
                PropertiesClassName = 'TcxCheckBoxProperties'
                Width = 60
              end
              object viewItemPedidoNUMERO_LOTE_PRODUTO: TcxGridDBColumn
                Caption = 'Nr. Lote'
                DataBinding.FieldName = 'NUMERO_LOTE_PRODUTO'
                Width = 90
              end
              object viewItemPedidoQUANTIDADE_EXPEDIDO: TcxGridDBColumn
                Caption = 'Quantidade'
                DataBinding.FieldName = 'QUANTIDADE_EXPEDIDO'
                Width = 90
              end
              object viewItemPedidoQUANTIDADE_PESO: TcxGridDBColumn
                Caption = 'Peso'
                DataBinding.FieldName = 'QUANTIDADE_PESO'
                Width = 90
              end
              object viewItemPedidoCODIGO_UNIDADE_MEDIDA: TcxGridDBColumn
                Caption = 'Und'
                DataBinding.FieldName = 'CODIGO_UNIDADE_MEDIDA'
                Width = 50
              end
              object viewItemPedidoQUANTIDADE_PESO_BRUTO: TcxGridDBColumn
                Caption = 'Peso Bruto'
                DataBinding.FieldName = 'QUANTIDADE_PESO_BRUTO'
                Width = 90
              end
              object viewItemPedidoDESCRICAO_PEDIDO: TcxGridDBColumn
                Caption = 'Pedido'
                DataBinding.FieldName = 'DESCRICAO_PEDIDO'
                Width = 200
                Visible = False
              end
            end
            object grdItemPedidoLevel1: TcxGridLevel
              GridView = viewItemPedido
            end
          end
          object lblValorTotal: TLabel
            Left = 600
            Top = 216
            Width = 80
            Height = 16
            Caption = 'Valor Total'
          end
          object txtValorTotal: TDBText
            Left = 690
            Top = 216
            Width = 120
            Height = 16
            DataField = 'VALOR_TOTAL'
          end
        end
        object TabPedidoSemLeitorOUTR: TTabSheet
          Caption = 'Pedido Sem Leitor'
          object grdItensSemLeitorRudelva: TcxGrid
            Left = 0
            Top = 4
            Width = 980
            Height = 190
            object viewItensSemLeitorRudelva: TcxGridDBTableView
              object viewItensSemLeitorRudelvaSEQUENCIAL_PEDIDO: TcxGridDBColumn
                Caption = 'Pedido'
                DataBinding.FieldName = 'SEQUENCIAL_PEDIDO'
                Width = 70
              end
              object viewItensSemLeitorRudelvaCODIGO_PRODUTO: TcxGridDBColumn
                Caption = 'Produto'
                DataBinding.FieldName = 'CODIGO_PRODUTO'
                Width = 70
              end
              object viewItensSemLeitorRudelvaDESCRICAO_PRODUTO: TcxGridDBColumn
                Caption = 'Descrição'
                DataBinding.FieldName = 'DESCRICAO_PRODUTO'
                Width = 240
              end
              object viewItensSemLeitorRudelvaDESCRICAO_TIPO_UNIDADE_MEDIDA: TcxGridDBColumn
                Caption = 'Und.'
                DataBinding.FieldName = 'DESCRICAO_TIPO_UNIDADE_MEDIDA'
                Width = 40
              end
              object viewItensSemLeitorRudelvaQUANTIDADE_PEDIDO: TcxGridDBColumn
                Caption = 'Qtd. Pedido'
                DataBinding.FieldName = 'QUANTIDADE_PEDIDO'
                Options.Editing = False
                Width = 90
              end
              object viewItensSemLeitorRudelvaPESO_BRUTO: TcxGridDBColumn
                Caption = 'Expedido (Kg)'
                DataBinding.FieldName = 'PESO_BRUTO'
                Width = 100
              end
              object viewItensSemLeitorRudelvaQUANTIDADE_EXPEDIDA: TcxGridDBColumn
                Caption = 'Quantidade'
                DataBinding.FieldName = 'QUANTIDADE_EXPEDIDA'
                Width = 90
              end
              object viewItensSemLeitorRudelvaPESO_EMBALAGEM: TcxGridDBColumn
                Caption = 'Peso Embalagem'
                DataBinding.FieldName = 'PESO_EMBALAGEM'
                Options.Editing = False
                Width = 100
              end
            end
            object grdItensSemLeitorRudelvaLevel1: TcxGridLevel
              GridView = viewItensSemLeitorRudelva
            end
          end
          object lblTotalPedidoUnidade: TLabel
            Left = 8
            Top = 200
            Width = 140
            Height = 16
            Caption = 'Total Pedido Unidade'
          end
          object txtTotalPedidoUnidade: TDBText
            Left = 8
            Top = 218
            Width = 140
            Height = 16
            DataField = 'TOTAL_PEDIDO_UNIDADE'
          end
          object lblTotalPedidoPeso: TLabel
            Left = 160
            Top = 200
            Width = 140
            Height = 16
            Caption = 'Total Pedido Peso'
          end
          object txtTotalPedidoPeso: TDBText
            Left = 160
            Top = 218
            Width = 140
            Height = 16
            DataField = 'TOTAL_PEDIDO_PESO'
          end
          object lblTotalExpedidoUnidade: TLabel
            Left = 312
            Top = 200
            Width = 140
            Height = 16
            Caption = 'Total Expedido Unidade'
          end
          object txtTotalExpedidoUnidade: TDBText
            Left = 312
            Top = 218
            Width = 140
            Height = 16
            DataField = 'TOTAL_EXPEDIDO_UNIDADE'
          end
          object lblTotalExpedidoPeso: TLabel
            Left = 464
            Top = 200
            Width = 140
            Height = 16
            Caption = 'Total Expedido Peso'
          end
          object txtTotalExpedidoPeso: TDBText
            Left = 464
            Top = 218
            Width = 140
            Height = 16
            DataField = 'TOTAL_EXPEDIDO_PESO'
          end
        end
        object TabSheet2: TTabSheet
          Caption = 'Fretes por Pedido'
          object grdPedidoFrete: TcxGrid
            Left = 0
            Top = 4
            Width = 980
            Height = 230
            object viewPedidoFrete: TcxGridDBTableView
              OptionsView.Footer = True
              object viewPedidoFreteNUMERO_PEDIDO: TcxGridDBColumn
                Caption = 'Pedido'
                DataBinding.FieldName = 'NUMERO_PEDIDO'
                Options.Editing = False
                Width = 70
              end
              object viewPedidoFreteDESCRICAO_CATEGORIA: TcxGridDBColumn
                Caption = 'Categoria'
                DataBinding.FieldName = 'DESCRICAO_CATEGORIA'
                Options.Editing = False
                Width = 120
              end
              object viewPedidoFreteNOME_CLIENTE: TcxGridDBColumn
                Caption = 'Cliente'
                DataBinding.FieldName = 'NOME_CLIENTE'
                Options.Editing = False
                Width = 200
              end
              object viewPedidoFreteCIDADE: TcxGridDBColumn
                Caption = 'Cidade'
                DataBinding.FieldName = 'CIDADE'
                Options.Editing = False
                Width = 120
              end
              object viewPedidoFreteDESPESA_ADICIONAL: TcxGridDBColumn
                Caption = 'Despesas Adicionais'
                DataBinding.FieldName = 'DESPESA_ADICIONAL'
                Width = 100
              end
              object viewPedidoFretePESO_BRUTO: TcxGridDBColumn
                Caption = 'Peso Bruto'
                DataBinding.FieldName = 'PESO_BRUTO'
                Options.Editing = False
                Width = 90
              end
              object viewPedidoFreteVALOR_FRETE: TcxGridDBColumn
                Caption = 'Frete à Receber Cliente'
                DataBinding.FieldName = 'VALOR_FRETE'
                Width = 110
              end
              object viewPedidoFreteVALOR_FRETE_PAGAR: TcxGridDBColumn
                Caption = 'Frete à Pagar Transp.'
                DataBinding.FieldName = 'VALOR_FRETE_PAGAR'
                Options.Editing = False
                Width = 110
              end
              object viewPedidoFreteRATEIO_FRETE: TcxGridDBColumn
                Caption = 'Rateio Frete'
                DataBinding.FieldName = 'RATEIO_FRETE'
                PropertiesClassName = 'TcxCheckBoxProperties'
                Properties.ImmediatePost = True
                Width = 70
              end
              object viewPedidoFreteBASE: TcxGridDBColumn
                Caption = 'Base Retenção ICMS'
                DataBinding.FieldName = 'FRETE_BASE_ICMS_RETENCAO'
                Width = 100
              end
              object viewPedidoFreteALIQUOTA: TcxGridDBColumn
                Caption = 'Alíquota Retenção'
                DataBinding.FieldName = 'FRETE_ALIQUOTA_ICMS_RETENCAO'
                Width = 90
              end
              object viewPedidoFreteVALOR_ICMS: TcxGridDBColumn
                Caption = 'Valor ICMS Retido'
                DataBinding.FieldName = 'FRETE_VALOR_ICMS_RETENCAO'
                Width = 90
              end
              object viewPedidoFreteCFOP: TcxGridDBColumn
                Caption = 'Nat. Operação'
                DataBinding.FieldName = 'FRETE_CFOP_RETENCAO'
                Width = 80
              end
              DataController.Summary.FooterSummaryItems = <
                item
                  Kind = skSum
                  Column = viewPedidoFreteVALOR_FRETE
                  Format = '#,###,###,##0.0000'
                end
                item
                  Kind = skSum
                  Column = viewPedidoFretePESO_BRUTO
                  Format = '#,###,###,##0.000'
                end
                item
                  Kind = skSum
                  Column = viewPedidoFreteVALOR_FRETE_PAGAR
                  Format = '#,###,###,##0.0000'
                end>
            end
            object grdPedidoFreteLevel1: TcxGridLevel
              GridView = viewPedidoFrete
            end
          end
        end
        object TabFreteAutomatico: TTabSheet
          Caption = 'Fretes por Pedido'
          object grdFretePedidoAutomatico: TcxGrid
            Left = 0
            Top = 4
            Width = 980
            Height = 230
            object viewFretePedidoAutomatico: TcxGridDBTableView
              object viewFretePedidoAutomaticoNUMERO_PEDIDO: TcxGridDBColumn
                Caption = 'Pedido'
                DataBinding.FieldName = 'NUMERO_PEDIDO'
                Width = 70
              end
              object viewFretePedidoAutomaticoDESCRICAO_CATEGORIA: TcxGridDBColumn
                Caption = 'Categoria'
                DataBinding.FieldName = 'DESCRICAO_CATEGORIA'
                Width = 120
              end
              object viewFretePedidoAutomaticoNOME_CLIENTE: TcxGridDBColumn
                Caption = 'Cliente'
                DataBinding.FieldName = 'NOME_CLIENTE'
                Width = 200
              end
              object viewFretePedidoAutomaticoCIDADE: TcxGridDBColumn
                Caption = 'Cidade'
                DataBinding.FieldName = 'CIDADE'
                Width = 120
              end
              object viewFretePedidoAutomaticoDESPESA_ADICIONAL: TcxGridDBColumn
                Caption = 'Despesas Adicionais'
                DataBinding.FieldName = 'DESPESA_ADICIONAL'
                Width = 100
              end
              object viewFretePedidoAutomaticoPESO_BRUTO: TcxGridDBColumn
                Caption = 'Peso Bruto'
                DataBinding.FieldName = 'PESO_BRUTO'
                Width = 90
              end
              object viewFretePedidoAutomaticoVALOR_FRETE: TcxGridDBColumn
                Caption = 'Frete à Receber Cliente'
                DataBinding.FieldName = 'VALOR_FRETE'
                Width = 110
              end
              object viewFretePedidoAutomaticoVALOR_FRETE_PAGAR: TcxGridDBColumn
                Caption = 'Frete à Pagar Transp.'
                DataBinding.FieldName = 'VALOR_FRETE_PAGAR'
                Width = 110
              end
              object viewFretePedidoAutomaticoRATEIO_FRETE: TcxGridDBColumn
                Caption = 'Rateio Frete'
                DataBinding.FieldName = 'RATEIO_FRETE'
                Width = 70
              end
            end
            object grdFretePedidoAutomaticoLevel1: TcxGridLevel
              GridView = viewFretePedidoAutomatico
            end
          end
        end
        object TabCertificado: TTabSheet
          Caption = 'Certificado Sanitário Nacional'
          object btn_Adiciona: TSpeedButton
            Left = 8
            Top = 4
            Width = 90
            Height = 22
            Caption = 'Adiciona'
          end
          object btn_excluir: TSpeedButton
            Left = 104
            Top = 4
            Width = 90
            Height = 22
            Caption = 'Exclui'
          end
          object grdCertificado: TcxGrid
            Left = 0
            Top = 30
            Width = 980
            Height = 200
            object viewCertificado: TcxGridDBTableView
              object viewCertificadoCERTIFICADO_SANITARIO_NACIONAL: TcxGridDBColumn
                Caption = 'CSN'
                DataBinding.FieldName = 'CERTIFICADO_SANITARIO_NACIONAL'
                Width = 200
              end
            end
            object grdCertificadoLevel1: TcxGridLevel
              GridView = viewCertificado
            end
          end
        end
        object TabArmazem: TTabSheet
          Caption = 'Expedição Armazém'
          object PageControlArmazem: TPageControl
            Left = 0
            Top = 0
            Width = 1000
            Height = 260
            object TabArmazemPedidos: TTabSheet
              Caption = 'Pedidos'
              object lblArmazem: TLabel
                Left = 8
                Top = 12
                Width = 90
                Height = 15
                Caption = 'Armazém'
              end
              object txtArmazem: TDBText
                Left = 100
                Top = 12
                Width = 300
                Height = 15
                DataField = 'DESC_ARMAZEM'
              end
              object lblNotaRetorno: TLabel
                Left = 8
                Top = 40
                Width = 90
                Height = 15
                Caption = 'Nota Retorno'
              end
              object DBEditNotaRetorno: TDBEdit
                Left = 100
                Top = 36
                Width = 90
                Height = 21
                DataField = 'SEQUENCIAL_NOTA_ENTRADA'
              end
              object SpeedButton1: TSpeedButton
                Left = 192
                Top = 36
                Width = 24
                Height = 21
                Caption = '...'
              end
              object lblNotaRetornoNumero: TLabel
                Left = 230
                Top = 40
                Width = 90
                Height = 15
                Caption = 'Número'
              end
              object txtNotaRetornoNumero: TDBText
                Left = 290
                Top = 40
                Width = 80
                Height = 15
                DataField = 'NOTA_ENTRADA'
              end
              object lblNotaRetornoEmissao: TLabel
                Left = 380
                Top = 40
                Width = 90
                Height = 15
                Caption = 'Data Emissão'
              end
              object txtNotaRetornoEmissao: TDBText
                Left = 470
                Top = 40
                Width = 90
                Height = 15
                DataField = 'DATA_EMISSAO'
              end
              object B_importar: TSpeedButton
                Left = 8
                Top = 68
                Width = 130
                Height = 26
                Caption = '&Importar'
              end
              object B_Detalhes: TSpeedButton
                Left = 144
                Top = 68
                Width = 90
                Height = 26
                Caption = '&Detalhes'
              end
              object grdItemPedidoArmazem: TcxGrid
                Left = 0
                Top = 100
                Width = 980
                Height = 130
                object viewItemPedidoArmazem: TcxGridDBTableView
                  OptionsData.Editing = False
                  object viewItemPedidoArmazemDESCRICAO_PEDIDO: TcxGridDBColumn
                    Caption = 'Pedido'
                    DataBinding.FieldName = 'DESCRICAO_PEDIDO'
                    Width = 200
                    Visible = False
                  end
                  object viewItemPedidoArmazemCODIGO_PRODUTO: TcxGridDBColumn
                    Caption = 'Produto'
                    DataBinding.FieldName = 'CODIGO_PRODUTO'
                    Width = 70
                  end
                  object viewItemPedidoArmazemDESCRICAO: TcxGridDBColumn
                    Caption = 'Descrição'
                    DataBinding.FieldName = 'DESCRICAO'
                    Width = 260
                  end
                  object viewItemPedidoArmazemQUANTIDADE_EXPEDIDO: TcxGridDBColumn
                    Caption = 'Quantidade'
                    DataBinding.FieldName = 'QUANTIDADE_EXPEDIDO'
                    Width = 90
                  end
                  object viewItemPedidoArmazemQUANTIDADE_PESO: TcxGridDBColumn
                    Caption = 'Peso'
                    DataBinding.FieldName = 'QUANTIDADE_PESO'
                    Width = 90
                  end
                  object viewItemPedidoArmazemCODIGO_UNIDADE_MEDIDA: TcxGridDBColumn
                    Caption = 'Und'
                    DataBinding.FieldName = 'CODIGO_UNIDADE_MEDIDA'
                    Width = 50
                  end
                  object viewItemPedidoArmazemQUANTIDADE_PESO_BRUTO: TcxGridDBColumn
                    Caption = 'Peso Bruto'
                    DataBinding.FieldName = 'QUANTIDADE_PESO_BRUTO'
                    Width = 90
                  end
                end
                object grdItemPedidoArmazemLevel1: TcxGridLevel
                  GridView = viewItemPedidoArmazem
                end
              end
            end
            object TabArmazemInconsistencias: TTabSheet
              Caption = 'Inconsistências'
              object grdInconsistencias: TDBGrid
                Align = alClient
                ReadOnly = True
                Columns = <
                  item
                    FieldName = 'TIPO'
                    Title.Caption = 'Tipo'
                    Width = 60
                  end
                  item
                    FieldName = 'DESCRICAO'
                    Title.Caption = 'Descrição'
                    Width = 700
                  end>
              end
            end
          end
        end
        object TabTransporte: TTabSheet
          Caption = 'Transporte'
          object PageControlTransporte: TPageControl
            Left = 0
            Top = 0
            Width = 1000
            Height = 260
            object TabProdutoPredominante: TTabSheet
              Caption = 'Produto Predominante'
                object lblTipoCarga: TLabel
                  Left = 8
                  Top = 4
                  Width = 90
                  Height = 16
                  Caption = 'Tipo Carga'
                end
                object cmbTipoCarga: TDBLookupComboBox
                  Left = 8
                  Top = 20
                  Width = 200
                  Height = 21
                          end
                object lblProdPredominante: TLabel
                  Left = 8
                  Top = 48
                  Width = 130
                  Height = 16
                  Caption = 'Produto Predominante'
                  FocusControl = DBEProdPredominante
                end
                object DBEProdPredominante: TDBEdit
                  Left = 8
                  Top = 64
                  Width = 90
                  Height = 21
                  DataField = 'CODIGO_PRODUTO'
                end
                object B_ProdPredominante: TSpeedButton
                  Left = 100
                  Top = 64
                  Width = 24
                  Height = 22
                  Caption = '...'
                end
                object txtDescProduto: TDBText
                  Left = 128
                  Top = 66
                  Width = 260
                  Height = 16
                  DataField = 'DESC_PRODUTO'
                end
                object lblNCM: TLabel
                  Left = 400
                  Top = 66
                  Width = 100
                  Height = 16
                  Caption = '-'
                end
                object lblGTIN: TLabel
                  Left = 510
                  Top = 66
                  Width = 140
                  Height = 16
                  Caption = ''
                end
                object lblCEPInicial: TLabel
                  Left = 8
                  Top = 92
                  Width = 90
                  Height = 16
                  Caption = 'CEP Inicial'
                  FocusControl = DBE_CEPInicial
                end
                object DBE_CEPInicial: TDBEdit
                  Left = 8
                  Top = 108
                  Width = 90
                  Height = 21
                  DataField = 'CEP_INICIAL'
                end
                object B_CEPInicial: TSpeedButton
                  Left = 100
                  Top = 108
                  Width = 24
                  Height = 22
                  Caption = '...'
                end
                object lblCEPFinal: TLabel
                  Left = 140
                  Top = 92
                  Width = 90
                  Height = 16
                  Caption = 'CEP Final'
                  FocusControl = DBE_CEPFinal
                end
                object DBE_CEPFinal: TDBEdit
                  Left = 140
                  Top = 108
                  Width = 90
                  Height = 21
                  DataField = 'CEP_FINAL'
                end
                object B_CEPFinal: TSpeedButton
                  Left = 232
                  Top = 108
                  Width = 24
                  Height = 22
                  Caption = '...'
                end
            end
          end
        end
        object TabValePedagio: TTabSheet
          Caption = 'Vale Pedágio'
          object btnInserirValePedagio: TSpeedButton
            Left = 8
            Top = 4
            Width = 150
            Height = 22
            Caption = 'Inclui Vale Pedagio'
          end
          object btnAlterarValePedagio: TSpeedButton
            Left = 164
            Top = 4
            Width = 150
            Height = 22
            Caption = 'Altera o Vale Pedagio'
          end
          object btnExcluirValePedagio: TSpeedButton
            Left = 320
            Top = 4
            Width = 150
            Height = 22
            Caption = 'Exclui o Vale Pedagio'
          end
          object grdValePedagio: TcxGrid
            Left = 0
            Top = 30
            Width = 980
            Height = 200
            object viewValePedagio: TcxGridDBTableView
            OptionsData.Editing = False
              object viewValePedagioFORNECEDOR_CNPJ: TcxGridDBColumn
                Caption = 'CNPJ Fornecedor'
                DataBinding.FieldName = 'FORNECEDOR_CNPJ'
                Width = 150
              end
              object viewValePedagioNUM_COMPROVANTE: TcxGridDBColumn
                Caption = 'Número Comprovante'
                DataBinding.FieldName = 'NUM_COMPROVANTE'
                Width = 150
              end
              object viewValePedagioRESPONSAVEL_CNPJ: TcxGridDBColumn
                Caption = 'CNPJ Responsável pelo Pagamento'
                DataBinding.FieldName = 'RESPONSAVEL_CNPJ'
                Width = 200
              end
              object viewValePedagioVALOR: TcxGridDBColumn
                Caption = 'Valor Vale Pedágio'
                DataBinding.FieldName = 'VALOR'
                Width = 120
              end
            end
            object grdValePedagioLevel1: TcxGridLevel
              GridView = viewValePedagio
            end
          end
        end
        object TabPagamentoFrete: TTabSheet
          Caption = 'Pagamento Frete'
          object B_AddPagFrete: TSpeedButton
            Left = 8
            Top = 4
            Width = 90
            Height = 22
            Caption = 'Adiciona'
          end
          object B_ModPagFrete: TSpeedButton
            Left = 104
            Top = 4
            Width = 90
            Height = 22
            Caption = 'Altera'
          end
          object B_ExcluiPagFrete: TSpeedButton
            Left = 200
            Top = 4
            Width = 90
            Height = 22
            Caption = 'Exclui'
          end
          object grdPagamentoFrete: TcxGrid
            Left = 0
            Top = 30
            Width = 980
            Height = 200
            object viewPagamentoFrete: TcxGridDBTableView
            OptionsData.Editing = False
              object viewPagamentoFreteFANTASIA: TcxGridDBColumn
                Caption = 'Responsável Pagamento'
                DataBinding.FieldName = 'FANTASIA'
                Width = 250
              end
              object viewPagamentoFreteDESC_PAGAMENTO: TcxGridDBColumn
                Caption = 'Tipo Pagamento'
                DataBinding.FieldName = 'DESC_PAGAMENTO'
                Width = 150
              end
              object viewPagamentoFreteVALOR_TOTAL_FRETE: TcxGridDBColumn
                Caption = 'Valor Frete'
                DataBinding.FieldName = 'VALOR_TOTAL_FRETE'
                Width = 120
              end
            end
            object grdPagamentoFreteLevel1: TcxGridLevel
              GridView = viewPagamentoFrete
            end
          end
        end
        object TabRemessaFormacaoLote: TTabSheet
          Caption = 'Remessa Formação Lote'
          object btnInserirRemessaFormacaoLote: TSpeedButton
            Left = 8
            Top = 4
            Width = 180
            Height = 22
            Caption = 'Inclui Remessa Formação Lote'
          end
          object btnExcluirRemessaFormacaoLote: TSpeedButton
            Left = 196
            Top = 4
            Width = 180
            Height = 22
            Caption = 'Exclui Remessa Formação Lote'
          end
          object grdRemessaFormacaoLote: TcxGrid
            Left = 0
            Top = 30
            Width = 900
            Height = 200
            object viewRemessaFormacaoLote: TcxGridDBTableView
              OptionsData.Editing = False
              object viewRemessaFormacaoLoteDESC_PEDIDO: TcxGridDBColumn
                Caption = 'Pedido:'
                DataBinding.FieldName = 'DESC_PEDIDO'
                Visible = False
              end
              object viewRemessaFormacaoLoteDESC_NFE: TcxGridDBColumn
                Caption = 'NFe'
                DataBinding.FieldName = 'DESC_NFE'
                Visible = False
              end
              object viewRemessaFormacaoLoteCODIGO_PRODUTO: TcxGridDBColumn
                Caption = 'Produto'
                DataBinding.FieldName = 'CODIGO_PRODUTO'
                Width = 80
              end
              object viewRemessaFormacaoLoteDESCRICAO_PRODUTO: TcxGridDBColumn
                Caption = 'Descrição'
                DataBinding.FieldName = 'DESCRICAO_PRODUTO'
                Width = 300
              end
              object viewRemessaFormacaoLoteQTDE_LOTE: TcxGridDBColumn
                Caption = 'Qtde Lote'
                DataBinding.FieldName = 'QTDE_LOTE'
                Width = 100
              end
              object viewRemessaFormacaoLoteQUANTIDADE_EXPORTADA: TcxGridDBColumn
                Caption = 'Quantidade Exportado'
                DataBinding.FieldName = 'QUANTIDADE_EXPORTADA'
                Width = 130
              end
              object viewRemessaFormacaoLoteNUMERO_RE: TcxGridDBColumn
                Caption = 'Número RE'
                DataBinding.FieldName = 'NUMERO_RE'
                Width = 120
              end
            end
            object grdRemessaFormacaoLoteLevel1: TcxGridLevel
              GridView = viewRemessaFormacaoLote
            end
          end
        end
      end
    end
    object TBS_frete: TTabSheet
      Caption = 'Frete'
      object gbFrete: TGroupBox
        Left = 8
        Top = 8
        Width = 620
        Height = 96
        Caption = 'Frete'
        object Label13: TLabel
          Left = 12
          Top = 20
          Width = 110
          Height = 16
          Caption = 'Valor Frete'
          FocusControl = edtValorFrete
        end
        object edtValorFrete: TDBEdit
          Left = 12
          Top = 38
          Width = 110
          Height = 21
          DataField = 'VALOR_FRETE'
          ReadOnly = True
          TabStop = False
        end
        object Label14: TLabel
          Left = 130
          Top = 20
          Width = 340
          Height = 16
          Caption = 'Justificativa'
          FocusControl = edtJustificativa
        end
        object edtJustificativa: TDBEdit
          Left = 130
          Top = 38
          Width = 340
          Height = 21
          DataField = 'JUSTIFICATIVA_ALTERACAO_FRETE'
          ReadOnly = True
          TabStop = False
        end
        object lblValorFreteTabela: TLabel
          Left = 12
          Top = 62
          Width = 110
          Height = 16
          Caption = 'Valor Frete (Kg)'
        end
        object DBEdit101: TDBEdit
          Left = 130
          Top = 60
          Width = 110
          Height = 21
          DataField = 'VALOR_FRETE_TABELA'
        end
        object b_AlterarFrete: TcxButton
          Left = 480
          Top = 36
          Width = 128
          Height = 25
          Caption = '&Alterar'
          Hint = 'Alterar o valor do frete do romaneio'
        end
      end
      object gbTabelaFrete: TGroupBox
        Left = 8
        Top = 110
        Width = 620
        Height = 165
        Caption = 'Tabela Frete'
        object txtDescricaoTabela: TDBText
          Left = 12
          Top = 20
          Width = 300
          Height = 16
          DataField = 'DESCRICAO_TABELA'
        end
        object txtDescricaoFrota: TDBText
          Left = 320
          Top = 20
          Width = 290
          Height = 16
          DataField = 'DESCRICAO_FROTA'
        end
        object txtDescricaoTipoValor: TDBText
          Left = 12
          Top = 42
          Width = 150
          Height = 16
          DataField = 'DESCRICAO_TIPO_VALOR'
        end
        object txtValorTabela: TDBText
          Left = 170
          Top = 42
          Width = 120
          Height = 16
          DataField = 'VALOR'
        end
        object lblFatorTabela: TLabel
          Left = 300
          Top = 42
          Width = 310
          Height = 16
          Caption = '- Fator:'
        end
        object lblCapacidadeTabela: TLabel
          Left = 12
          Top = 64
          Width = 150
          Height = 16
          Caption = 'Capacidade'
        end
        object txtCapacidadeTabela: TLabel
          Left = 170
          Top = 64
          Width = 120
          Height = 16
          Caption = '0,000'
        end
        object lblFaixa: TLabel
          Left = 12
          Top = 86
          Width = 50
          Height = 16
          Caption = 'Faixa:'
        end
        object txtDistanciaKmViagem: TDBText
          Left = 64
          Top = 86
          Width = 80
          Height = 16
          DataField = 'DISTANCIA_KM_VIAGEM'
        end
        object lblFaixaKm: TLabel
          Left = 148
          Top = 86
          Width = 30
          Height = 16
          Caption = 'Km'
        end
        object lblFaixaRS: TLabel
          Left = 184
          Top = 86
          Width = 24
          Height = 16
          Caption = 'R$'
        end
        object txtValorKm: TDBText
          Left = 210
          Top = 86
          Width = 80
          Height = 16
          DataField = 'VALOR_KM'
        end
        object lblFaixaPorKm: TLabel
          Left = 294
          Top = 86
          Width = 60
          Height = 16
          Caption = 'por Km'
        end
        object pnlBonusTabela: TPanel
          Left = 8
          Top = 106
          Width = 604
          Height = 54
          object lblValorFechado: TLabel
            Left = 4
            Top = 2
            Width = 110
            Height = 16
            Caption = 'Valor Fechado'
          end
          object lblBonusKm: TLabel
            Left = 120
            Top = 2
            Width = 110
            Height = 16
            Caption = 'Bônus KM'
          end
          object lblBonusPeso: TLabel
            Left = 236
            Top = 2
            Width = 110
            Height = 16
            Caption = 'Bônus Peso'
          end
          object lblTotalFreteTabela: TLabel
            Left = 352
            Top = 2
            Width = 110
            Height = 16
            Caption = 'Total Frete'
          end
          object txtValorFechado: TDBText
            Left = 4
            Top = 20
            Width = 110
            Height = 16
            DataField = 'VALOR'
          end
          object txtBonusKm: TDBText
            Left = 120
            Top = 20
            Width = 110
            Height = 16
            DataField = 'BONUS_KM'
          end
          object txtBonusPeso: TDBText
            Left = 236
            Top = 20
            Width = 110
            Height = 16
            DataField = 'BONUS_PESO'
          end
          object txtTotalFreteTabela: TDBText
            Left = 352
            Top = 20
            Width = 110
            Height = 16
            DataField = 'VALOR_TOTAL_FRETE'
          end
          object txtLabelPesoAcima: TDBText
            Left = 4
            Top = 36
            Width = 500
            Height = 16
            DataField = 'LABEL_PESO_ACIMA'
          end
        end
      end
      object gbDadosFrete: TGroupBox
        Left = 632
        Top = 8
        Width = 376
        Height = 270
        Caption = 'Romaneio'
        object lblDistanciaKm: TLabel
          Left = 12
          Top = 20
          Width = 160
          Height = 16
          Caption = 'Distância Km'
        end
        object txtDistanciaKm: TDBText
          Left = 180
          Top = 20
          Width = 180
          Height = 16
          DataField = 'DISTANCIA_KM'
        end
        object lblTotalFrete: TLabel
          Left = 12
          Top = 40
          Width = 160
          Height = 16
          Caption = 'Total Frete'
        end
        object txtTotalFrete: TDBText
          Left = 180
          Top = 40
          Width = 180
          Height = 16
          DataField = 'VALOR_FRETE'
        end
        object lblPesoBrutoRomaneio: TLabel
          Left = 12
          Top = 60
          Width = 160
          Height = 16
          Caption = 'Peso Bruto Romaneio'
        end
        object txtPesoBrutoRomaneio: TDBText
          Left = 180
          Top = 60
          Width = 180
          Height = 16
          DataField = 'PESO_BRUTO'
        end
        object lblPesoLiquidoRomaneio: TLabel
          Left = 12
          Top = 80
          Width = 160
          Height = 16
          Caption = 'Peso Liquido Romaneio'
        end
        object txtPesoLiquidoRomaneio: TDBText
          Left = 180
          Top = 80
          Width = 180
          Height = 16
          DataField = 'PESO_LIQUIDO'
        end
        object lblPesoBalancao: TLabel
          Left = 12
          Top = 100
          Width = 160
          Height = 16
          Caption = 'Peso Balanção'
        end
        object txtPesoBalancao: TDBText
          Left = 180
          Top = 100
          Width = 180
          Height = 16
          DataField = 'PESO_LIQUIDO'
        end
        object chkPagarEntrega: TDBCheckBox
          Left = 12
          Top = 124
          Width = 300
          Height = 17
          Caption = 'Pagar Taxa No. Entregas'
          DataField = 'PAGAR_ENTREGA'
        end
        object lblValorDescarga: TLabel
          Left = 12
          Top = 150
          Width = 160
          Height = 16
          Caption = 'Valor Descarga'
        end
        object edtValorDescarga: TDBEdit
          Left = 180
          Top = 148
          Width = 110
          Height = 21
          DataField = 'VALOR_DESCARGA'
        end
        object lblValorPedagio: TLabel
          Left = 12
          Top = 176
          Width = 160
          Height = 16
          Caption = 'Valor Pedágio'
        end
        object edtValorPedagio: TDBEdit
          Left = 180
          Top = 174
          Width = 110
          Height = 21
          DataField = 'VALOR_PEDAGIO'
        end
        object lblValorSeguro: TLabel
          Left = 12
          Top = 202
          Width = 160
          Height = 16
          Caption = 'Valor Seguro'
        end
        object edtValorSeguro: TDBEdit
          Left = 180
          Top = 200
          Width = 110
          Height = 21
          DataField = 'VALOR_SEGURO'
        end
      end
    end
  end
end
