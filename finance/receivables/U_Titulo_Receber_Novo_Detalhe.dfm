inherited F_Titulo_Receber_Novo_Detalhe: TF_Titulo_Receber_Novo_Detalhe
  Caption = 'Detalhes do T'#237'tulo a Receber'
  Width = 900
  Height = 620
  object pnlCabecalho: TPanel
    Align = alTop
    Height = 200
    BevelOuter = bvNone
    object lbDBEdit11: TLabel
      Left = 8
      Top = 4
      Width = 120
      Height = 15
      Caption = 'Local'
    end
    object DBEdit11: TDBEdit
      Left = 8
      Top = 20
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_EMPRESA_LOCAL'
    end
    object b_Local: TSpeedButton
      Left = 102
      Top = 20
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbDBEdit30: TLabel
      Left = 228
      Top = 4
      Width = 120
      Height = 15
      Caption = 'Empresa'
    end
    object DBEdit30: TDBEdit
      Left = 228
      Top = 20
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_EMPRESA'
    end
    object b_empresa: TSpeedButton
      Left = 322
      Top = 20
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbDBEdit12: TLabel
      Left = 448
      Top = 4
      Width = 120
      Height = 15
      Caption = 'Esp'#233'cie'
    end
    object DBEdit12: TDBEdit
      Left = 448
      Top = 20
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_ESPECIE'
    end
    object B_Especie: TSpeedButton
      Left = 542
      Top = 20
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbDBEdit1: TLabel
      Left = 668
      Top = 4
      Width = 120
      Height = 15
      Caption = 'N'#250'mero'
    end
    object DBEdit1: TDBEdit
      Left = 668
      Top = 20
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'NUMERO_TITULO'
    end
    object lbDBEdit2: TLabel
      Left = 8
      Top = 48
      Width = 120
      Height = 15
      Caption = 'Cliente'
    end
    object DBEdit2: TDBEdit
      Left = 8
      Top = 64
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_CLIENTE'
    end
    object b_cliente: TSpeedButton
      Left = 102
      Top = 64
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbDBEdit14: TLabel
      Left = 228
      Top = 48
      Width = 120
      Height = 15
      Caption = 'Emitente'
    end
    object DBEdit14: TDBEdit
      Left = 228
      Top = 64
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_CLIENTE_EMITENTE'
    end
    object b_emitente: TSpeedButton
      Left = 322
      Top = 64
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbDBEdit16: TLabel
      Left = 448
      Top = 48
      Width = 120
      Height = 15
      Caption = 'Agente'
    end
    object DBEdit16: TDBEdit
      Left = 448
      Top = 64
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_REPRESENTANTE'
    end
    object b_representante: TSpeedButton
      Left = 542
      Top = 64
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbEmpenho: TLabel
      Left = 668
      Top = 48
      Width = 120
      Height = 15
      Caption = 'Empenho'
    end
    object DBEdit3: TDBEdit
      Left = 668
      Top = 64
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_EMPENHO'
    end
    object b_empenho: TSpeedButton
      Left = 762
      Top = 64
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbDBEdit15: TLabel
      Left = 8
      Top = 92
      Width = 120
      Height = 15
      Caption = 'Objeto Custo'
      Visible = False
    end
    object DBEdit15: TDBEdit
      Left = 8
      Top = 108
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_OBJETO_CUSTO'
      Visible = False
    end
    object b_objeto_custo: TSpeedButton
      Left = 102
      Top = 108
      Width = 22
      Height = 21
      Caption = '...'
      Visible = False
    end
    object DBText_ObjetoCusto: TDBText
      Left = 128
      Top = 112
      Width = 90
      Height = 15
      DataSource = DS_Titulo_Receber
      DataField = 'DESCRICAO_OBJETO_CUSTO'
      Visible = False
    end
    object lbDBEdit8: TLabel
      Left = 228
      Top = 92
      Width = 120
      Height = 15
      Caption = 'Esp'#233'cie Cobran'#231'a'
    end
    object DBEdit8: TDBEdit
      Left = 228
      Top = 108
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'ID_ESPECIE_COBRANCA'
    end
    object b_Especie_Cobranca: TSpeedButton
      Left = 322
      Top = 108
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbDBEdit27: TLabel
      Left = 448
      Top = 92
      Width = 120
      Height = 15
      Caption = 'Banco'
    end
    object DBEdit27: TDBEdit
      Left = 448
      Top = 108
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_BANCO'
    end
    object b_banco: TSpeedButton
      Left = 542
      Top = 108
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbContaCorrente: TLabel
      Left = 668
      Top = 92
      Width = 120
      Height = 15
      Caption = 'Conta Corrente'
    end
    object DBEdit17: TDBEdit
      Left = 668
      Top = 108
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'NUMERO_CONTA'
    end
    object b_conta_corrente: TSpeedButton
      Left = 762
      Top = 108
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lbedtCedente: TLabel
      Left = 8
      Top = 136
      Width = 120
      Height = 15
      Caption = 'Cedente'
    end
    object edtCedente: TDBEdit
      Left = 8
      Top = 152
      Width = 90
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'CODIGO_CEDENTE'
    end
    object btnCedente: TSpeedButton
      Left = 102
      Top = 152
      Width = 22
      Height = 21
      Caption = '...'
    end
    object DBEditNomeConta: TDBEdit
      Left = 560
      Top = 152
      Width = 150
      Height = 21
      DataSource = DS_Titulo_Receber
      DataField = 'NOME_CONTA_CORRENTE'
      ReadOnly = True
    end
    object Label32: TLabel
      Left = 230
      Top = 152
      Width = 160
      Height = 15
      Caption = ''
    end
    object Panel8: TPanel
      Left = 720
      Top = 140
      Width = 170
      Height = 56
      Visible = False
      object lbBancoCorrespondente: TLabel
        Left = 4
        Top = 2
        Width = 160
        Height = 15
        Caption = 'Banco Correspondente'
      end
      object DBEditBancoCorres: TDBEdit
        Left = 4
        Top = 18
        Width = 60
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'BANCO_CORRESPONDENTE'
        ReadOnly = True
      end
      object DBEditContaCorres: TDBEdit
        Left = 68
        Top = 18
        Width = 90
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'NUMERO_CONTA_CORRES'
        ReadOnly = True
      end
    end
    object B_EnviarAprovacao: TButton
      Left = 716
      Top = 176
      Width = 150
      Height = 24
      Caption = 'Enviar Aprova'#231#227'o'
      Hint = 'Enviar T'#237'tulo para Aprova'#231#227'o'
      Visible = False
    end
    object lbDocumentoOrigem: TLabel
      Left = 716
      Top = 156
      Width = 150
      Height = 15
      Caption = 'Documento Origem'
      Visible = False
    end
    object AdrockDBRadioGroup1: TDBRadioGroup
      Left = 8
      Top = 176
      Width = 700
      Height = 24
      Caption = 'Origem'
      Columns = 7
      DataSource = DS_Titulo_Receber
      DataField = 'ORIGEM'
      Items.Strings = (
        'Diversos'
        'Previs'#245'es'
        'Faturamento'
        'Contrato'
        'Adiantamento'
        'Convers'#227'o')
    end
  end
  object PageControl1: TPageControl
    Align = alClient
    object TabSheet1: TTabSheet
      Caption = 'Documento'
      object lbEmissao: TLabel
        Left = 8
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Emiss'#227'o'
      end
      object AdrockDBDateTimeEdit1: TDBDateEdit
        Left = 8
        Top = 24
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'DATA_EMISSAO'
      end
      object lbDBDateEdit2: TLabel
        Left = 178
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Vencimento Original'
      end
      object DBDateEdit2: TDBDateEdit
        Left = 178
        Top = 24
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'DATA_VENCIMENTO_ORIGINAL'
      end
      object lbDBDateEdit3: TLabel
        Left = 348
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Vencimento'
      end
      object DBDateEdit3: TDBDateEdit
        Left = 348
        Top = 24
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'DATA_VENCIMENTO'
      end
      object lbDBEdit4: TLabel
        Left = 518
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Valor'
      end
      object DBEdit4: TDBEdit
        Left = 518
        Top = 24
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'VALOR'
      end
      object lbDBEdit5: TLabel
        Left = 688
        Top = 8
        Width = 120
        Height = 15
        Caption = 'Multa'
      end
      object DBEdit5: TDBEdit
        Left = 688
        Top = 24
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'MULTA'
      end
      object lbDBEdit6: TLabel
        Left = 8
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Mora Di'#225'ria'
      end
      object DBEdit6: TDBEdit
        Left = 8
        Top = 68
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'MORA_DIARIA'
      end
      object lbDBEdit7: TLabel
        Left = 178
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Desconto'
      end
      object DBEdit7: TDBEdit
        Left = 178
        Top = 68
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'DESCONTO'
      end
      object lbDBDateEdit4: TLabel
        Left = 348
        Top = 52
        Width = 120
        Height = 15
        Caption = '%  at'#233
      end
      object DBDateEdit4: TDBDateEdit
        Left = 348
        Top = 68
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'DATA_DESCONTO'
      end
      object lbDBEdit9: TLabel
        Left = 518
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Despesas'
      end
      object DBEdit9: TDBEdit
        Left = 518
        Top = 68
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'DESPESAS'
      end
      object lbDBEdit13: TLabel
        Left = 688
        Top = 52
        Width = 120
        Height = 15
        Caption = 'Moeda'
      end
      object DBEdit13: TDBEdit
        Left = 688
        Top = 68
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'CODIGO_INDICE'
      end
      object b_indice: TSpeedButton
        Left = 792
        Top = 68
        Width = 22
        Height = 21
        Caption = '...'
      end
      object lbCifraValor: TLabel
        Left = 622
        Top = 24
        Width = 30
        Height = 15
        Caption = 'R$'
        Visible = False
      end
      object pnlCotacaoDia: TPanel
        Left = 8
        Top = 100
        Width = 200
        Height = 40
        Caption = 'Cota'#231#227'o Dia'
        Visible = False
      end
      object pnNotaEntrada: TPanel
        Left = 216
        Top = 100
        Width = 200
        Height = 40
        Caption = 'Nota Entrada'
        Visible = False
      end
      object pnlFechamentoCambio: TPanel
        Left = 424
        Top = 100
        Width = 200
        Height = 40
        Caption = 'Fechamento C'#226'mbio'
        Visible = False
        object DBDateFechamentoCambio: TDBDateEdit
          Left = 4
          Top = 16
          Width = 90
          Height = 21
          DataSource = DS_Titulo_Receber
          DataField = 'DATA_FECHAMENTO_CAMBIO'
        end
        object DBEditFechamentoCambio: TDBEdit
          Left = 100
          Top = 16
          Width = 96
          Height = 21
          DataSource = DS_Titulo_Receber
          DataField = 'VALOR_FECHAMENTO_CAMBIO'
        end
      end
      object pnlSituacaoAprovacao: TPanel
        Left = 632
        Top = 100
        Width = 200
        Height = 40
        Visible = False
        object lbSituacaoAprovacao: TLabel
          Left = 4
          Top = 4
          Width = 190
          Height = 15
          Font.Color = clWhite
        end
        object lbUsuariosAprovacao: TLabel
          Left = 4
          Top = 22
          Width = 190
          Height = 15
          Caption = 'Aprova'#231#227'o'
        end
      end
      object lbObservacao: TLabel
        Left = 8
        Top = 148
        Width = 100
        Height = 15
        Caption = 'Observa'#231#227'o'
      end
      object DBMemoObservacao: TDBMemo
        Left = 8
        Top = 164
        Width = 600
        Height = 60
        DataSource = DS_Titulo_Receber
        DataField = 'OBSERVACAO'
      end
      object b_parcela: TButton
        Left = 620
        Top = 164
        Width = 120
        Height = 25
        Caption = 'G&erar Parcelas'
        Hint = 'Gera as parcelas do T'#237'tulo'
      end
      object lbDBEdit21: TLabel
        Left = 8
        Top = 232
        Width = 100
        Height = 15
        Caption = 'Nota Sa'#237'da'
      end
      object DBEdit21: TDBEdit
        Left = 8
        Top = 248
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'NOTA_SAIDA'
        ReadOnly = True
      end
      object lbDBEdit22: TLabel
        Left = 116
        Top = 232
        Width = 100
        Height = 15
        Caption = 'Esp'#233'cie'
      end
      object DBEdit22: TDBEdit
        Left = 116
        Top = 248
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'ESPECIE_NOTA'
        ReadOnly = True
      end
      object lbDBEdit23: TLabel
        Left = 224
        Top = 232
        Width = 100
        Height = 15
        Caption = 'S'#233'rie'
      end
      object DBEdit23: TDBEdit
        Left = 224
        Top = 248
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'SERIE_NOTA'
        ReadOnly = True
      end
    end
    object TabSheet5: TTabSheet
      Caption = 'Instru'#231#245'es'
      object pnlInstrucao: TPanel
        Align = alBottom
        Height = 32
        BevelOuter = bvNone
        object b_add_instrucao: TButton
          Left = 8
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Adiciona'
        end
        object b_mod_Instrucao: TButton
          Left = 104
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Modifica'
        end
        object b_del_instrucao: TButton
          Left = 200
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Exclui'
        end
      end
      object DBGrid2: TDBGrid
        Align = alClient
        PopupMenu = PopupMenu2
        DataSource = DSQ_Instrucao_Titulo
        Columns = <
          item
            FieldName = 'SEQUENCIAL_INSTRUCAO_RECEBER'
            Title.Caption = 'Chave'
            Width = 60
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
            Width = 110
          end
          item
            FieldName = 'USERNAME'
            Title.Caption = 'Usu'#225'rio'
            Width = 80
          end
          item
            FieldName = 'CODIGO_INSTRUCAO_COBRANCA'
            Title.Caption = 'Instru'#231#227'o'
            Width = 60
          end
          item
            FieldName = 'DESCRICAO'
            Title.Caption = 'Descri'#231#227'o'
            Width = 160
          end
          item
            FieldName = 'COMPLEMENTO'
            Title.Caption = 'Complemento'
            Width = 90
          end
          item
            FieldName = 'OBSERVACAO_MOSTRAR'
            Title.Caption = 'Observa'#231#227'o'
            Width = 160
          end
          item
            FieldName = 'NUMERO_REMESSA'
            Title.Caption = 'Remessa'
            Width = 60
          end
          item
            FieldName = 'DATA_REMESSA'
            Title.Caption = 'Data Remessa'
            Width = 80
          end
          item
            FieldName = 'SEQUENCIAL_RETORNO'
            Title.Caption = 'Retorno'
            Width = 60
          end
          item
            FieldName = 'DATA_RETORNO'
            Title.Caption = 'Data Retorno'
            Width = 80
          end
          item
            FieldName = 'USUARIO_VISTO'
            Title.Caption = 'Usuário Visto'
            Width = 80
          end
          item
            FieldName = 'DATA_VISTO'
            Title.Caption = 'Data Visto'
            Width = 110
          end
          item
            FieldName = 'USUARIO_APROVACAO'
            Title.Caption = 'Usuário Aprovação'
            Width = 80
          end
          item
            FieldName = 'DATA_APROVACAO'
            Title.Caption = 'Data Aprovação'
            Width = 110
          end
          item
            FieldName = 'DATA_CRIACAO'
            Title.Caption = 'Data Criação'
            Width = 110
          end>
      end
    end
    object TabBoleto: TTabSheet
      Caption = 'Boleto'
      object btnVisualiza: TButton
        Left = 8
        Top = 8
        Width = 92
        Height = 25
        Caption = 'Visualiza'
      end
      object btnEnvia: TButton
        Left = 108
        Top = 8
        Width = 92
        Height = 25
        Caption = 'Envia'
      end
      object btnAtualizar: TButton
        Left = 208
        Top = 8
        Width = 92
        Height = 25
        Caption = 'Atualizar'
      end
      object btnComplementar: TButton
        Left = 308
        Top = 8
        Width = 92
        Height = 25
        Caption = 'Complementar'
      end
      object btnSubstituir: TButton
        Left = 408
        Top = 8
        Width = 92
        Height = 25
        Caption = 'Substituir'
      end
      object DBGridBoleto: TDBGrid
        Left = 8
        Top = 40
        Width = 720
        Height = 120
        DataSource = DS_TituloReceberBoleto
        ReadOnly = True
        Columns = <
          item
            FieldName = 'USUARIO_CRIACAO'
            Title.Caption = 'Usu'#225'rio'
            Width = 100
          end
          item
            FieldName = 'DATA_CRIACAO'
            Title.Caption = 'Cria'#231#227'o'
            Width = 120
          end
          item
            FieldName = 'DESCRICAO_ORIGEM'
            Title.Caption = 'Origem'
            Width = 90
          end
          item
            FieldName = 'VALOR_BOLETO'
            Title.Caption = 'Valor Boleto'
            Width = 100
          end
          item
            FieldName = 'NOME_ARQUIVO'
            Title.Caption = 'Arquivo'
            Width = 200
          end>
      end
      object lbJustificativaBoleto: TLabel
        Left = 8
        Top = 166
        Width = 100
        Height = 15
        Caption = 'Justificativa'
      end
      object mmJustificativaBoleto: TDBMemo
        Left = 8
        Top = 184
        Width = 720
        Height = 60
        DataSource = DS_TituloReceberBoleto
        DataField = 'JUSTIFICATIVA'
        ReadOnly = True
      end
    end
    object TabSheet4: TTabSheet
      Caption = 'Negocia'#231#227'o'
      object rbBanco: TRadioButton
        Left = 8
        Top = 8
        Width = 100
        Height = 17
        Caption = 'Banco'
        Enabled = False
      end
      object rbFactoring: TRadioButton
        Left = 120
        Top = 8
        Width = 100
        Height = 17
        Caption = 'Factoring'
        Enabled = False
      end
      object cbRetornadoCarteira: TCheckBox
        Left = 8
        Top = 32
        Width = 360
        Height = 17
        Caption = 'T'#237'tulo retornado para a Carteira de Cobran'#231'a'
        Enabled = False
      end
      object lbBordero0: TLabel
        Left = 8
        Top = 60
        Width = 120
        Height = 15
        Caption = 'Border'#244
      end
      object txBordero0: TDBText
        Left = 138
        Top = 60
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'SEQUENCIAL_BORDERO'
      end
      object lbBordero1: TLabel
        Left = 8
        Top = 82
        Width = 120
        Height = 15
        Caption = 'Data'
      end
      object txBordero1: TDBText
        Left = 138
        Top = 82
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'DATA'
      end
      object lbBordero2: TLabel
        Left = 8
        Top = 104
        Width = 120
        Height = 15
        Caption = 'Carteira'
      end
      object txBordero2: TDBText
        Left = 138
        Top = 104
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'CARTEIRA'
      end
      object lbBordero3: TLabel
        Left = 8
        Top = 126
        Width = 120
        Height = 15
        Caption = 'Quantidade T'#237'tulos'
      end
      object txBordero3: TDBText
        Left = 138
        Top = 126
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'QTD_TITULOS'
      end
      object lbBordero4: TLabel
        Left = 8
        Top = 148
        Width = 120
        Height = 15
        Caption = 'Factoring'
      end
      object txBordero4: TDBText
        Left = 138
        Top = 148
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'FACTORING'
      end
      object lbBordero5: TLabel
        Left = 8
        Top = 170
        Width = 120
        Height = 15
        Caption = 'Taxa'
      end
      object txBordero5: TDBText
        Left = 138
        Top = 170
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'TAXA'
      end
      object lbBordero6: TLabel
        Left = 8
        Top = 192
        Width = 120
        Height = 15
        Caption = 'Custo Registro'
      end
      object txBordero6: TDBText
        Left = 138
        Top = 192
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'CUSTO_REGISTRO'
      end
      object lbBordero7: TLabel
        Left = 8
        Top = 214
        Width = 120
        Height = 15
        Caption = 'Banco'
      end
      object txBordero7: TDBText
        Left = 138
        Top = 214
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'NOME_BANCO'
      end
      object lbBordero8: TLabel
        Left = 8
        Top = 236
        Width = 120
        Height = 15
        Caption = 'Conta Corrente'
      end
      object txBordero8: TDBText
        Left = 138
        Top = 236
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'CONTA_CORRENTE'
      end
      object lbBordero9: TLabel
        Left = 428
        Top = 60
        Width = 120
        Height = 15
        Caption = 'Produto Financeiro'
      end
      object txBordero9: TDBText
        Left = 558
        Top = 60
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'PRODUTO_FINANCEIRO'
      end
      object lbBordero10: TLabel
        Left = 428
        Top = 82
        Width = 120
        Height = 15
        Caption = 'Valor Bruto'
      end
      object txBordero10: TDBText
        Left = 558
        Top = 82
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'VALOR_BRUTO'
      end
      object lbBordero11: TLabel
        Left = 428
        Top = 104
        Width = 120
        Height = 15
        Caption = 'Taxa'
      end
      object txBordero11: TDBText
        Left = 558
        Top = 104
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'VALOR_TAXA_BANCO'
      end
      object lbBordero12: TLabel
        Left = 428
        Top = 126
        Width = 120
        Height = 15
        Caption = 'Juros'
      end
      object txBordero12: TDBText
        Left = 558
        Top = 126
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'VALOR_JUROS'
      end
      object lbBordero13: TLabel
        Left = 428
        Top = 148
        Width = 120
        Height = 15
        Caption = 'Tarifa'
      end
      object txBordero13: TDBText
        Left = 558
        Top = 148
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'VALOR_TARIFA'
      end
      object lbBordero14: TLabel
        Left = 428
        Top = 170
        Width = 120
        Height = 15
        Caption = 'Recompra'
      end
      object txBordero14: TDBText
        Left = 558
        Top = 170
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'RECOMPRA'
      end
      object lbBordero15: TLabel
        Left = 428
        Top = 192
        Width = 120
        Height = 15
        Caption = 'Outras Taxas'
      end
      object txBordero15: TDBText
        Left = 558
        Top = 192
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'OUTRAS_TAXAS'
      end
      object lbBordero16: TLabel
        Left = 428
        Top = 214
        Width = 120
        Height = 15
        Caption = 'Valor L'#237'quido'
      end
      object txBordero16: TDBText
        Left = 558
        Top = 214
        Width = 260
        Height = 15
        DataSource = DS_Bordero
        DataField = 'VALOR_LIQUIDO'
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Hist'#243'rico Recebimento'
      object DBGrid1: TDBGrid
        Height = 280
        Align = alTop
        DataSource = DS_Baixa
        Columns = <
          item
            FieldName = 'DATA'
            Title.Caption = 'Recebimento'
            Width = 90
          end
          item
            FieldName = 'DATA_LIQUIDACAO'
            Title.Caption = 'Cr'#233'dito Conta'
            Width = 90
          end
          item
            FieldName = 'TIPO_BAIXA'
            Title.Caption = 'Tipo Baixa'
            Width = 90
          end
          item
            FieldName = 'DESCRICAO_BAIXA'
            Title.Caption = 'Descri'#231#227'o'
            Width = 90
          end
          item
            FieldName = 'ESPECIE'
            Title.Caption = 'Esp'#233'cie'
            Width = 90
          end
          item
            FieldName = 'DOCUMENTO'
            Title.Caption = 'Documento'
            Width = 90
          end
          item
            FieldName = 'BANCO'
            Title.Caption = 'Banco'
            Width = 90
          end
          item
            FieldName = 'AGENCIA'
            Title.Caption = 'Ag'#234'ncia'
            Width = 90
          end
          item
            FieldName = 'CONTA'
            Title.Caption = 'Conta'
            Width = 90
          end
          item
            FieldName = 'SITUACAO'
            Title.Caption = 'Situa'#231#227'o'
            Width = 90
          end
          item
            FieldName = 'ID_TRANSACAO_LIQUIDACAO'
            Title.Caption = 'C'#243'digo Transa'#231#227'o'
            Width = 90
          end
          item
            FieldName = 'CIFRA'
            Title.Caption = 'Moeda'
            Width = 90
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end
          item
            FieldName = 'ACRESCIMOS'
            Title.Caption = 'Acr'#233'scimos'
            Width = 90
          end
          item
            FieldName = 'DESCONTOS'
            Title.Caption = 'Descontos'
            Width = 90
          end
          item
            FieldName = 'VALOR_LIQUIDO'
            Title.Caption = 'Valor L'#237'quido'
            Width = 90
          end
          item
            FieldName = 'VALOR_COTACAO'
            Title.Caption = 'Cota'#231#227'o'
            Width = 90
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usu'#225'rio'
            Width = 90
          end
          item
            FieldName = 'DATA_CRIACAO'
            Title.Caption = 'Data Criação'
            Width = 90
          end
          item
            FieldName = 'NUMERO_COMPROVANTE_RETENCAO'
            Title.Caption = 'Comprov. Reten'#231#227'o'
            Width = 90
          end
          item
            FieldName = 'DATA_PAGAMENTO'
            Title.Caption = 'Data Pagto'
            Width = 90
          end
          item
            FieldName = 'NUMERO_FATURA'
            Title.Caption = 'Fatura'
            Width = 90
          end
          item
            FieldName = 'OBSERVACAO'
            Title.Caption = 'Observa'#231#227'o'
            Width = 90
          end
          item
            FieldName = 'DESCRICAO_ORIGEM_LANCAMENTO'
            Title.Caption = 'Origem'
            Width = 90
          end>
      end
      object pnlMoedaNacional: TPanel
        Left = 185
        Top = 300
        Width = 608
        Height = 120
        object lbMoedaNacional: TLabel
          Left = 4
          Top = 2
          Width = 200
          Height = 15
          Caption = 'Moeda Nacional'
        end
        object lbResumo0: TLabel
          Left = 4
          Top = 18
          Width = 150
          Height = 15
          Caption = 'Original'
        end
        object lbResumo1: TLabel
          Left = 4
          Top = 34
          Width = 150
          Height = 15
          Caption = 'Atualizado'
        end
        object lbResumo2: TLabel
          Left = 4
          Top = 98
          Width = 150
          Height = 15
          Caption = 'Em Aberto'
        end
        object lbLiquidadoNacional: TLabel
          Left = 4
          Top = 50
          Width = 150
          Height = 15
          Caption = 'Liquidado'
        end
        object lbLiquidadoEstrangeira1: TLabel
          Left = 4
          Top = 66
          Width = 150
          Height = 15
          Caption = 'Liquidado'
        end
        object lbLiquidadoEstrangeira2: TLabel
          Left = 4
          Top = 82
          Width = 150
          Height = 15
          Caption = 'Liquidado'
        end
        object dbtValorConvertido: TDBText
          Left = 160
          Top = 18
          Width = 100
          Height = 15
          DataSource = DS_Titulo_Receber
          DataField = 'VALOR_CONVERTIDO'
        end
        object dbtValorAtualizado: TDBText
          Left = 160
          Top = 34
          Width = 100
          Height = 15
          DataSource = DS_Titulo_Receber
          DataField = 'VALOR_ATUALIZADO'
        end
        object dbtLiquidoNacional: TDBText
          Left = 160
          Top = 50
          Width = 100
          Height = 15
          DataSource = DS_Resumo
          DataField = 'VALOR_LIQUIDO_N'
        end
        object dbtLiquidoEstrangeira1: TDBText
          Left = 160
          Top = 66
          Width = 100
          Height = 15
          DataSource = DS_Resumo
          DataField = 'VALOR_LIQUIDO_E1'
        end
        object dbtLiquidoEstrangeira2: TDBText
          Left = 160
          Top = 82
          Width = 100
          Height = 15
          DataSource = DS_Resumo
          DataField = 'VALOR_LIQUIDO_E2'
        end
        object dbtValorAberto: TDBText
          Left = 160
          Top = 98
          Width = 100
          Height = 15
          DataSource = DS_Titulo_Receber
          DataField = 'VALOR_ABERTO'
        end
      end
      object pnlCotacao: TPanel
        Left = 602
        Top = 300
        Width = 76
        Height = 120
        Caption = 'Cota'#231#227'o'
        Visible = False
        object dbtValorCambio: TDBText
          Left = 4
          Top = 18
          Width = 68
          Height = 15
          DataSource = DS_Titulo_Receber
          DataField = 'VALOR_CAMBIO'
        end
        object dbtCotacaoAtualizado: TDBText
          Left = 4
          Top = 34
          Width = 68
          Height = 15
          DataSource = DS_Titulo_Receber
          DataField = 'COTACAO_HOJE'
        end
        object dbtCotacaoAberto: TDBText
          Left = 4
          Top = 98
          Width = 68
          Height = 15
          DataSource = DS_Titulo_Receber
          DataField = 'COTACAO_HOJE'
        end
      end
      object pnlMoedaEstrangeira: TPanel
        Left = 680
        Top = 300
        Width = 110
        Height = 110
        Visible = False
        object lbMoedaEstrangeira: TLabel
          Left = 4
          Top = 2
          Width = 100
          Height = 15
        end
        object dbtTotalConvertido: TDBText
          Left = 4
          Top = 18
          Width = 100
          Height = 15
          DataSource = DS_Titulo_Receber
          DataField = 'VALOR_TOTAL_CONVERTIDO'
        end
        object dbtAtualizadoDolar: TDBText
          Left = 4
          Top = 34
          Width = 100
          Height = 15
          DataSource = DS_Titulo_Receber
          DataField = 'VALOR_ATUALIZADO_DOLAR'
        end
        object dbtLiquidoDolarNacional: TDBText
          Left = 4
          Top = 50
          Width = 100
          Height = 15
          DataSource = DS_Resumo
          DataField = 'VALOR_LIQUIDO_DOLAR'
        end
        object dbtLiquidoDolar1: TDBText
          Left = 4
          Top = 66
          Width = 100
          Height = 15
          DataSource = DS_Resumo
          DataField = 'VALOR_LIQUIDO_DOLAR'
        end
        object dbtLiquidoDolar2: TDBText
          Left = 4
          Top = 82
          Width = 100
          Height = 15
          DataSource = DS_Resumo
          DataField = 'VALOR_LIQUIDO_DOLAR'
        end
        object dbtAbertoDolar: TDBText
          Left = 4
          Top = 98
          Width = 100
          Height = 15
          DataSource = DS_Titulo_Receber
          DataField = 'VALOR_ABERTO_DOLAR'
        end
      end
    end
    object TabConversao: TTabSheet
      Caption = 'Convers'#227'o'
      object DBGridConversao: TDBGrid
        Height = 90
        Align = alTop
        DataSource = DS_Conversao
        Columns = <
          item
            FieldName = 'SEQUENCIAL_CONVERSAO'
            Title.Caption = 'Convers'#227'o'
            Width = 80
          end
          item
            FieldName = 'DATA'
            Title.Caption = 'Data'
            Width = 90
          end
          item
            FieldName = 'CODIGO_CLIENTE'
            Title.Caption = 'Cliente'
            Width = 70
          end>
      end
      object DBGridOrigemConversao: TDBGrid
        Height = 150
        Align = alTop
        DataSource = DS_OrigemConversao
        Columns = <
          item
            FieldName = 'CODIGO_EMPRESA'
            Title.Caption = 'Empresa'
            Width = 60
          end
          item
            FieldName = 'SEQUENCIAL_TITULO_ORIGEM'
            Title.Caption = 'Chave'
            Width = 70
          end
          item
            FieldName = 'DESCRICAO_INDICE'
            Title.Caption = ''#205'ndice'
            Width = 80
          end
          item
            FieldName = 'CODIGO_ESPECIE'
            Title.Caption = 'Esp'#233'cie'
            Width = 60
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'N'#250'mero T'#237'tulo'
            Width = 110
          end
          item
            FieldName = 'DATA_VENCIMENTO'
            Title.Caption = 'Vencimento'
            Width = 90
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end>
      end
      object lbTotalOrigemConversao: TLabel
        Align = alTop
        Height = 18
        Alignment = taRightJustify
      end
      object lbTotalDestinoConversao: TLabel
        Align = alBottom
        Height = 18
        Alignment = taRightJustify
      end
      object DBGridDestinoConversao: TDBGrid
        Align = alClient
        DataSource = DS_DestinoConversao
        Columns = <
          item
            FieldName = 'CODIGO_EMPRESA_LOCAL'
            Title.Caption = 'Local'
            Width = 50
          end
          item
            FieldName = 'CODIGO_EMPRESA'
            Title.Caption = 'Empresa'
            Width = 60
          end
          item
            FieldName = 'SEQUENCIAL_TITULO_DESTINO'
            Title.Caption = 'Chave'
            Width = 70
          end
          item
            FieldName = 'CODIGO_INDICE'
            Title.Caption = ''#205'ndice'
            Width = 60
          end
          item
            FieldName = 'CODIGO_ESPECIE'
            Title.Caption = 'Esp'#233'cie'
            Width = 60
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'N'#250'mero T'#237'tulo'
            Width = 110
          end
          item
            FieldName = 'DATA_VENCIMENTO'
            Title.Caption = 'Vencimento'
            Width = 90
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end>
      end
    end
    object TabSerasa: TTabSheet
      Caption = 'Serasa/PEFIN'
      object pnlBoletoSerasa: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object btnVisualizaBoletoSerasa: TButton
          Left = 8
          Top = 4
          Width = 92
          Height = 25
          Caption = 'Visualiza'
          Enabled = False
        end
      end
      object DBGridBoletoSerasa: TDBGrid
        Align = alTop
        Height = 80
        DataSource = DS_BoletoSerasa
        Columns = <
          item
            FieldName = 'CODIGO_EMPRESA'
            Title.Caption = 'Empresa'
            Width = 60
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'N'#250'mero T'#237'tulo'
            Width = 110
          end
          item
            FieldName = 'NUMERO_TITULO_BANCO'
            Title.Caption = 'N'#250'mero Banco'
            Width = 110
          end
          item
            FieldName = 'DATA_EMISSAO'
            Title.Caption = 'Emiss'#227'o'
            Width = 80
          end
          item
            FieldName = 'DATA_VENCIMENTO'
            Title.Caption = 'Vencimento'
            Width = 80
          end
          item
            FieldName = 'VALOR_BOLETO'
            Title.Caption = 'Valor'
            Width = 90
          end>
      end
      object DBGridOrigemSerasa: TDBGrid
        Align = alClient
        DataSource = DS_OrigemSerasa
        Columns = <
          item
            FieldName = 'CODIGO_EMPRESA'
            Title.Caption = 'Empresa'
            Width = 60
          end
          item
            FieldName = 'SEQUENCIAL_TITULO_RECEBER'
            Title.Caption = 'Chave'
            Width = 70
          end
          item
            FieldName = 'DESCRICAO_INDICE'
            Title.Caption = 'Moeda'
            Width = 80
          end
          item
            FieldName = 'CODIGO_ESPECIE'
            Title.Caption = 'Esp'#233'cie'
            Width = 60
          end
          item
            FieldName = 'NUMERO_TITULO'
            Title.Caption = 'N'#250'mero T'#237'tulo'
            Width = 110
          end
          item
            FieldName = 'DATA_VENCIMENTO'
            Title.Caption = 'Vencimento'
            Width = 80
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end>
      end
    end
    object TabSheet7: TTabSheet
      Caption = 'Lucros e Perdas'
      object lbIndiceLucroPerda: TLabel
        Left = 8
        Top = 8
        Width = 60
        Height = 15
        Caption = #205'ndice'
      end
      object cbIndiceLucroPerda: TDBLookupComboBox
        Left = 8
        Top = 24
        Width = 220
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'CODIGO_INDICE_LUCRO_PERDA'
        ListSource = DS_IndiceLucroPerda
        KeyField = 'CODIGO_INDICE'
        ListField = 'DESCRICAO'
      end
      object lbDataLucroPerda: TLabel
        Left = 240
        Top = 8
        Width = 60
        Height = 15
        Caption = 'Data'
      end
      object DBDateEditLucroPerda: TDBDateEdit
        Left = 240
        Top = 24
        Width = 100
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'DATA_LUCRO_PERDA'
      end
      object lbValorLucroPerda: TLabel
        Left = 352
        Top = 8
        Width = 60
        Height = 15
        Caption = 'Valor'
      end
      object DBEditLucroPerda: TDBEdit
        Left = 352
        Top = 24
        Width = 120
        Height = 21
        DataSource = DS_Titulo_Receber
        DataField = 'VALOR_LUCRO_PERDA'
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Observa'#231#245'es'
      object pnlObservacao: TPanel
        Align = alBottom
        Height = 32
        BevelOuter = bvNone
        object b_add_pagar: TButton
          Left = 8
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Adiciona'
        end
        object b_modifica_pagar: TButton
          Left = 104
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Modifica'
        end
        object b_exclui_pagar: TButton
          Left = 200
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Exclui'
        end
      end
      object DBGrid3: TDBGrid
        Align = alClient
        DataSource = DS_Observacao
        Columns = <
          item
            FieldName = 'DIA'
            Title.Caption = 'Dia'
            Width = 90
          end
          item
            FieldName = 'N_NOTA'
            Title.Caption = 'Nota N'#186
            Width = 90
          end
          item
            FieldName = 'SERIE'
            Title.Caption = 'S'#233'rie'
            Width = 90
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end>
      end
    end
    object TabSheet6: TTabSheet
      Caption = 'Coment'#225'rios'
      object pnlComentario: TPanel
        Align = alBottom
        Height = 32
        BevelOuter = bvNone
        object b_add_adiciona: TButton
          Left = 8
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Adiciona'
        end
        object b_Mod_Comentario: TButton
          Left = 104
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Modifica'
          Hint = 'O coment'#225'rio s'#243' poder'#225' ser alterado pelo mesmo usu'#225'rio que criou.'
          ShowHint = True
        end
        object b_exclui_comentario: TButton
          Left = 200
          Top = 4
          Width = 90
          Height = 25
          Caption = 'Exclui'
          Hint = 'A exclus'#227'o s'#243' ser'#225' poss'#237'vel caso os param'#234'tros de venda estejam configurados.'
          ShowHint = True
        end
      end
      object DBGrid4: TDBGrid
        Align = alClient
        DataSource = Ds_Comentario
        Hint = 'Duplo clique para visualizar o coment'#225'rio'
        ShowHint = True
        Columns = <
          item
            FieldName = 'DATA_OCORRENCIA'
            Title.Caption = 'Data'
            Width = 90
          end
          item
            FieldName = 'COMENTARIO_RESUMO'
            Title.Caption = 'Coment'#225'rio'
            Width = 90
          end
          item
            FieldName = 'DATA_PROX_OCORRENCIA'
            Title.Caption = 'Pr'#243'x. Acompanhamento'
            Width = 90
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usu'#225'rio'
            Width = 90
          end>
      end
    end
    object TabSheet8: TTabSheet
      Caption = 'Comiss'#227'o'
      object DBGrid5: TDBGrid
        Align = alClient
        DataSource = DS_Comissao
        Columns = <
          item
            FieldName = 'SEQUENCIAL_CONTA_CORRENTE_AGENTE'
            Title.Caption = 'Conta Corrente Agente'
            Width = 90
          end
          item
            FieldName = 'NOME_AGENTE'
            Title.Caption = 'Agente'
            Width = 90
          end
          item
            FieldName = 'VALOR_BASE'
            Title.Caption = 'Valor Base'
            Width = 90
          end
          item
            FieldName = 'ALIQUOTA'
            Title.Caption = 'Aliquota'
            Width = 90
          end
          item
            FieldName = 'VALOR_COMISSAO'
            Title.Caption = 'Comiss'#227'o'
            Width = 90
          end
          item
            FieldName = 'SEQUENCIAL_TITULO_PAGAR'
            Title.Caption = 'Titulo Pagar'
            Width = 90
          end>
      end
      object Pnl_ComissaoConversao: TPanel
        Align = alBottom
        Height = 80
        Caption = 'Comiss'#227'o transferida para o(s) T'#237'tulo(s)'
        object lbTitulosComissao: TLabel
          Left = 8
          Top = 20
          Width = 400
          Height = 56
        end
      end
    end
    object TabSheet9: TTabSheet
      Caption = 'Hist. Cancelamento Baixa'
      object DBGrid6: TDBGrid
        Align = alClient
        DataSource = DS_HistCancelamentoBaixa
        Columns = <
          item
            FieldName = 'SEQUENCIAL_TITULO_RECEBER'
            Title.Caption = 'T'#237'tulo'
            Width = 90
          end
          item
            FieldName = 'DATA_CANCELAMENTO'
            Title.Caption = 'Cancelamento'
            Width = 90
          end
          item
            FieldName = 'USUARIO'
            Title.Caption = 'Usu'#225'rio'
            Width = 90
          end
          item
            FieldName = 'DATA_BAIXA'
            Title.Caption = 'Baixa'
            Width = 90
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
            Width = 90
          end>
      end
    end
  end
end
