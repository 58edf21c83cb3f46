inherited F_Fretes_CTRC_Detalhe: TF_Fretes_CTRC_Detalhe
  Caption = 'Detalhes Fretes'
  Width = 770
  Height = 640
  object PageControl1: TPageControl
    Left = 0
    Top = 40
    Width = 760
    Height = 560
    Align = alClient
    object TabSheet1: TTabSheet
      Left = 0
      Top = 0
      Width = 752
      Height = 532
      Caption = '&CTRC'
      object Label1: TLabel
        Left = 8
        Top = 4
        Width = 110
        Height = 15
        Caption = 'Número'
      end
      object ed_Numero: TDBEdit
        Left = 8
        Top = 20
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'NUMERO_CTRC'
      end
      object Label2: TLabel
        Left = 96
        Top = 4
        Width = 70
        Height = 15
        Caption = 'Série'
      end
      object ed_Serie: TDBEdit
        Left = 96
        Top = 20
        Width = 40
        Height = 21
        DataSource = DS_Fretes
        DataField = 'SERIE'
      end
      object Label3: TLabel
        Left = 144
        Top = 4
        Width = 110
        Height = 15
        Caption = 'Emissão'
      end
      object ed_Emissao: TDBDateEdit
        Left = 144
        Top = 20
        Width = 100
        Height = 21
        DataSource = DS_Fretes
        DataField = 'DATA_EMISSAO'
      end
      object Label4: TLabel
        Left = 252
        Top = 4
        Width = 110
        Height = 15
        Caption = 'Retorno'
      end
      object ed_Retorno: TDBDateEdit
        Left = 252
        Top = 20
        Width = 100
        Height = 21
        DataSource = DS_Fretes
        DataField = 'DATA_RETORNO'
      end
      object rg_QuemPaga: TDBRadioGroup
        Left = 364
        Top = 2
        Width = 180
        Height = 40
        Caption = 'Quem Paga'
        DataSource = DS_Fretes
        DataField = 'QUEMPAGA'
        Columns = 3
        Items.Strings = (
        'Pago'
        'A Pagar'
        'Outros')
      end
      object rg_TipoPreco: TDBRadioGroup
        Left = 550
        Top = 2
        Width = 190
        Height = 40
        Caption = 'Tipo Frete'
        DataSource = DS_Fretes
        DataField = 'TIPO_PRECO'
        Columns = 3
        Items.Strings = (
        'Carne'
        'Farinha'
        'Sebo')
      end
      object Label5: TLabel
        Left = 8
        Top = 46
        Width = 110
        Height = 15
        Caption = 'Remetente'
      end
      object ed_Remetente: TDBEdit
        Left = 8
        Top = 62
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ID_ENTIDADE_REMETENTE'
      end
      object b_Remetente: TSpeedButton
        Left = 90
        Top = 61
        Width = 23
        Height = 22
        Caption = '...'
      end
      object l_Remetente: TLabel
        Left = 118
        Top = 64
        Width = 300
        Height = 15
        Caption = ''
      end
      object l_UFRemetente: TLabel
        Left = 420
        Top = 64
        Width = 30
        Height = 15
        Caption = ''
      end
      object l_EnderecoRemetente: TLabel
        Left = 118
        Top = 46
        Width = 200
        Height = 15
        Caption = ''
      end
      object l_CidadeRemetente: TLabel
        Left = 320
        Top = 46
        Width = 130
        Height = 15
        Caption = ''
      end
      object l_CPFCNPJRemetente: TLabel
        Left = 118
        Top = 84
        Width = 150
        Height = 15
        Caption = ''
      end
      object l_InscricaoRemetente: TLabel
        Left = 270
        Top = 84
        Width = 150
        Height = 15
        Caption = ''
      end
      object cb_RuralRemetente: TDBCheckBox
        Left = 460
        Top = 62
        Width = 80
        Height = 17
        Caption = 'Pr. Rural'
        DataSource = DS_Fretes
        DataField = 'PROPRIEDADE_RURAL_REMETENTE'
      end
      object ed_PropriedadeRemetente: TDBEdit
        Left = 544
        Top = 62
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ID_PROPRIEDADE_REMETENTE'
      end
      object Label6: TLabel
        Left = 8
        Top = 88
        Width = 110
        Height = 15
        Caption = 'Destinatário'
      end
      object ed_Destinatario: TDBEdit
        Left = 8
        Top = 104
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ID_ENTIDADE_DESTINATARIO'
      end
      object b_Destinatario: TSpeedButton
        Left = 90
        Top = 103
        Width = 23
        Height = 22
        Caption = '...'
      end
      object l_Destinatario: TLabel
        Left = 118
        Top = 106
        Width = 300
        Height = 15
        Caption = ''
      end
      object l_CPFCNPJDestinatario: TLabel
        Left = 118
        Top = 124
        Width = 150
        Height = 15
        Caption = ''
      end
      object l_InscricaoDestinatario: TLabel
        Left = 270
        Top = 124
        Width = 150
        Height = 15
        Caption = ''
      end
      object cb_RuralDestinatario: TDBCheckBox
        Left = 460
        Top = 104
        Width = 80
        Height = 17
        Caption = 'Pr. Rural'
        DataSource = DS_Fretes
        DataField = 'PROPRIEDADE_RURAL_DESTINATARIO'
      end
      object ed_PropriedadeDestinatario: TDBEdit
        Left = 544
        Top = 104
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ID_PROPRIEDADE_DESTINATARIO'
      end
      object Label7: TLabel
        Left = 8
        Top = 130
        Width = 290
        Height = 15
        Caption = 'Endereço'
      end
      object ed_EnderecoDestinatario: TDBEdit
        Left = 8
        Top = 146
        Width = 260
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ENDERECO_DESTINATARIO'
      end
      object Label8: TLabel
        Left = 276
        Top = 130
        Width = 190
        Height = 15
        Caption = 'Cidade'
      end
      object ed_CidadeDestinatario: TDBEdit
        Left = 276
        Top = 146
        Width = 160
        Height = 21
        DataSource = DS_Fretes
        DataField = 'CIDADE_DESTINATARIO'
      end
      object Label9: TLabel
        Left = 444
        Top = 130
        Width = 60
        Height = 15
        Caption = 'UF'
      end
      object ed_UFDestinatario: TDBEdit
        Left = 444
        Top = 146
        Width = 30
        Height = 21
        DataSource = DS_Fretes
        DataField = 'UF_DESTINATARIO'
      end
      object Label10: TLabel
        Left = 484
        Top = 130
        Width = 110
        Height = 15
        Caption = 'Consignatário'
      end
      object ed_Consignatario: TDBEdit
        Left = 484
        Top = 146
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ID_ENTIDADE_CONSIGNATARIO'
      end
      object Label11: TLabel
        Left = 8
        Top = 172
        Width = 110
        Height = 15
        Caption = 'Veículo'
      end
      object ed_Veiculo: TDBEdit
        Left = 8
        Top = 188
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'CODIGO_VEICULO'
      end
      object l_Veiculo: TLabel
        Left = 92
        Top = 190
        Width = 200
        Height = 15
        Caption = ''
      end
      object Label12: TLabel
        Left = 300
        Top = 172
        Width = 130
        Height = 15
        Caption = 'Marca'
      end
      object ed_Marca: TDBEdit
        Left = 300
        Top = 188
        Width = 100
        Height = 21
        DataSource = DS_Fretes
        DataField = 'MARCA_VEICULO'
      end
      object Label13: TLabel
        Left = 408
        Top = 172
        Width = 100
        Height = 15
        Caption = 'Placa'
      end
      object ed_Placa: TDBEdit
        Left = 408
        Top = 188
        Width = 70
        Height = 21
        DataSource = DS_Fretes
        DataField = 'PLACA'
      end
      object Label14: TLabel
        Left = 486
        Top = 172
        Width = 60
        Height = 15
        Caption = 'UF'
      end
      object ed_UFPlaca: TDBEdit
        Left = 486
        Top = 188
        Width = 30
        Height = 21
        DataSource = DS_Fretes
        DataField = 'UF_PLACA_V'
      end
      object Label15: TLabel
        Left = 524
        Top = 172
        Width = 100
        Height = 15
        Caption = 'Carreta'
      end
      object ed_PlacaCarreta: TDBEdit
        Left = 524
        Top = 188
        Width = 70
        Height = 21
        DataSource = DS_Fretes
        DataField = 'PLACA_CARRETA'
      end
      object Label16: TLabel
        Left = 602
        Top = 172
        Width = 90
        Height = 15
        Caption = 'Cidade Placa'
      end
      object ed_CidadePlaca: TDBEdit
        Left = 602
        Top = 188
        Width = 60
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ID_CIDADE_PLACA'
      end
      object l_CidadePlaca: TLabel
        Left = 602
        Top = 212
        Width = 140
        Height = 15
        Caption = ''
      end
      object Label17: TLabel
        Left = 8
        Top = 214
        Width = 110
        Height = 15
        Caption = 'Transportadora'
      end
      object ed_Transportadora: TDBEdit
        Left = 8
        Top = 230
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'TRANSPORTADORA'
      end
      object Label18: TLabel
        Left = 96
        Top = 214
        Width = 110
        Height = 15
        Caption = 'Motorista'
      end
      object ed_Motorista: TDBEdit
        Left = 96
        Top = 230
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'CODIGO_MOTORISTA'
      end
      object Label19: TLabel
        Left = 184
        Top = 214
        Width = 110
        Height = 15
        Caption = 'Viagem'
      end
      object ed_Viagem: TDBEdit
        Left = 184
        Top = 230
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ID_VIAGEM_TRANSPORTADORA'
      end
      object b_Viagem: TSpeedButton
        Left = 265
        Top = 229
        Width = 23
        Height = 22
        Caption = '...'
      end
      object Label20: TLabel
        Left = 272
        Top = 214
        Width = 80
        Height = 15
        Caption = 'Sit. Tributária'
      end
      object ed_SituacaoTributaria: TDBEdit
        Left = 272
        Top = 230
        Width = 50
        Height = 21
        DataSource = DS_Fretes
        DataField = 'SITUACAO_TRIBUTACAO_ICMS'
      end
      object Label21: TLabel
        Left = 340
        Top = 214
        Width = 90
        Height = 15
        Caption = 'Aliquota Red'
      end
      object ed_AliquotaReducao: TDBEdit
        Left = 340
        Top = 230
        Width = 60
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ALIQUOTA_REDUCAO'
      end
      object Label22: TLabel
        Left = 420
        Top = 214
        Width = 90
        Height = 15
        Caption = 'CFOP'
      end
      object ed_CFOP: TDBEdit
        Left = 420
        Top = 230
        Width = 60
        Height = 21
        DataSource = DS_Fretes
        DataField = 'CODIGO_NATUREZA_OPERACAO'
      end
      object gb_Composicao: TGroupBox
        Left = 8
        Top = 260
        Width = 736
        Height = 160
        Caption = 'Composição do Frete'
        object rg_TipoServico: TDBRadioGroup
          Left = 550
          Top = 232
          Width = 190
          Height = 40
          Caption = 'Tipo Serviço'
          DataSource = DS_Fretes
          DataField = 'TIPO_SERVICO'
          Columns = 2
          Items.Strings = (
            'Normal'
            'Subcontratação')
        end
        object Label23: TLabel
          Left = 8
          Top = 16
          Width = 110
          Height = 15
          Caption = 'Preço Frete'
        end
        object ed_PrecoFrete: TDBEdit
          Left = 8
          Top = 32
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'ID_PRECO_FRETE'
        end
        object b_PrecoFrete: TSpeedButton
          Left = 90
          Top = 31
          Width = 23
          Height = 22
          Caption = '...'
        end
        object l_PrecoFrete: TLabel
          Left = 118
          Top = 34
          Width = 250
          Height = 15
          Caption = ''
        end
        object Label24: TLabel
          Left = 380
          Top = 16
          Width = 110
          Height = 15
          Caption = 'Valor / Tonelada'
        end
        object l_ValorTonelada: TLabel
          Left = 380
          Top = 34
          Width = 100
          Height = 15
          Caption = ''
        end
        object Label25: TLabel
          Left = 490
          Top = 16
          Width = 110
          Height = 15
          Caption = 'Peso Frete'
        end
        object ed_PesoFrete: TDBEdit
          Left = 490
          Top = 32
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'PESO_FRETE'
        end
        object Label26: TLabel
          Left = 8
          Top = 60
          Width = 110
          Height = 15
          Caption = 'Valor do Frete'
        end
        object ed_ValorFrete: TDBEdit
          Left = 8
          Top = 76
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'VALOR_SUBTOTAL'
        end
        object Label27: TLabel
          Left = 96
          Top = 60
          Width = 110
          Height = 15
          Caption = 'Sec/Cat'
        end
        object ed_SecCat: TDBEdit
          Left = 96
          Top = 76
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'VALOR_SEC_CAT'
        end
        object Label28: TLabel
          Left = 184
          Top = 60
          Width = 110
          Height = 15
          Caption = 'Despesas'
        end
        object ed_Despesas: TDBEdit
          Left = 184
          Top = 76
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'VALOR_DESPESAS'
        end
        object Label29: TLabel
          Left = 272
          Top = 60
          Width = 110
          Height = 15
          Caption = 'Pedágio'
        end
        object ed_Pedagio: TDBEdit
          Left = 272
          Top = 76
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'VALOR_PEDAGIO'
        end
        object Label30: TLabel
          Left = 360
          Top = 60
          Width = 110
          Height = 15
          Caption = 'Outros'
        end
        object ed_Outros: TDBEdit
          Left = 360
          Top = 76
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'VALOR_OUTROS'
        end
        object Label31: TLabel
          Left = 8
          Top = 104
          Width = 110
          Height = 15
          Caption = 'Base Cálculo'
        end
        object ed_BaseCalculo: TDBEdit
          Left = 8
          Top = 120
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'BASE_CALCULO'
        end
        object Label32: TLabel
          Left = 96
          Top = 104
          Width = 80
          Height = 15
          Caption = 'Alíquota'
        end
        object ed_Aliquota: TDBEdit
          Left = 96
          Top = 120
          Width = 50
          Height = 21
          DataSource = DS_Fretes
          DataField = 'ALIQUOTA'
        end
        object Label33: TLabel
          Left = 154
          Top = 104
          Width = 110
          Height = 15
          Caption = 'ICMS'
        end
        object ed_ValorIcms: TDBEdit
          Left = 154
          Top = 120
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'VALOR_ICMS'
        end
        object Label34: TLabel
          Left = 242
          Top = 104
          Width = 120
          Height = 15
          Caption = 'Total Prestação'
        end
        object ed_Total: TDBEdit
          Left = 242
          Top = 120
          Width = 90
          Height = 21
          DataSource = DS_Fretes
          DataField = 'VALOR_TOTAL'
        end
      end
    end
    object TabSheet2: TTabSheet
      Left = 0
      Top = 0
      Width = 752
      Height = 532
      Caption = 'Dados Adicionais'
      object Label35: TLabel
        Left = 8
        Top = 4
        Width = 110
        Height = 15
        Caption = 'Local de Coleta'
      end
      object ed_CidadeColeta: TDBEdit
        Left = 8
        Top = 20
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ID_CIDADE_COLETA'
      end
      object l_CidadeColeta: TLabel
        Left = 92
        Top = 24
        Width = 250
        Height = 15
        Caption = ''
      end
      object Label36: TLabel
        Left = 360
        Top = 4
        Width = 110
        Height = 15
        Caption = 'Local de Entrega'
      end
      object ed_CidadeEntrega: TDBEdit
        Left = 360
        Top = 20
        Width = 80
        Height = 21
        DataSource = DS_Fretes
        DataField = 'ID_CIDADE_ENTREGA'
      end
      object l_CidadeEntrega: TLabel
        Left = 444
        Top = 24
        Width = 250
        Height = 15
        Caption = ''
      end
      object Label37: TLabel
        Left = 8
        Top = 48
        Width = 110
        Height = 15
        Caption = 'Observação'
      end
      object m_Observacao: TDBMemo
        Left = 8
        Top = 64
        Width = 500
        Height = 80
        DataSource = DS_Fretes
        DataField = 'OBSERVACAO'
        MaxLength = 200
      end
      object b_Conservacao: TSpeedButton
        Left = 516
        Top = 64
        Width = 220
        Height = 24
        Caption = 'Condições Especiais de Transpoortes'
      end
      object Label38: TLabel
        Left = 8
        Top = 150
        Width = 130
        Height = 15
        Caption = 'RNTRC'
      end
      object ed_RNTRC: TDBEdit
        Left = 8
        Top = 166
        Width = 100
        Height = 21
        DataSource = DS_Fretes
        DataField = 'NUMERO_RNTRC'
      end
      object Label39: TLabel
        Left = 120
        Top = 150
        Width = 190
        Height = 15
        Caption = 'Seguradora'
      end
      object ed_Seguradora: TDBEdit
        Left = 120
        Top = 166
        Width = 160
        Height = 21
        DataSource = DS_Fretes
        DataField = 'SEGURADORA'
      end
      object Label40: TLabel
        Left = 290
        Top = 150
        Width = 130
        Height = 15
        Caption = 'Apólice'
      end
      object ed_Apolice: TDBEdit
        Left = 290
        Top = 166
        Width = 100
        Height = 21
        DataSource = DS_Fretes
        DataField = 'NUMERO_APOLICE'
      end
      object Label41: TLabel
        Left = 400
        Top = 150
        Width = 130
        Height = 15
        Caption = 'Averbação'
      end
      object ed_Averbacao: TDBEdit
        Left = 400
        Top = 166
        Width = 100
        Height = 21
        DataSource = DS_Fretes
        DataField = 'AVERBACAO'
      end
      object rg_Responsavel: TDBRadioGroup
        Left = 8
        Top = 194
        Width = 736
        Height = 44
        Caption = 'Responsável Seguro'
        DataSource = DS_Fretes
        DataField = 'RESPONSAVEL_SEGURO'
        Columns = 6
        Items.Strings = (
        'Remetente'
        'Expedidor'
        'Recebedor'
        'Destinatário'
        'Emitente CTe'
        'Tomador de Serviços')
      end
    end
    object TabSheet3: TTabSheet
      Left = 0
      Top = 0
      Width = 752
      Height = 532
      Caption = '&Nota Fiscal Transportada'
      object gb_Carga: TGroupBox
        Left = 8
        Top = 4
        Width = 736
        Height = 110
        Caption = 'Carga'
        object Label42: TLabel
          Left = 8
          Top = 16
          Width = 110
          Height = 15
          Caption = 'Natureza Carga'
        end
        object ed_NaturezaCarga: TDBEdit
          Left = 8
          Top = 32
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'ID_NATUREZA_CARGA'
        end
        object b_NaturezaCarga: TSpeedButton
          Left = 90
          Top = 31
          Width = 23
          Height = 22
          Caption = '...'
        end
        object l_NaturezaCarga: TLabel
          Left = 118
          Top = 34
          Width = 250
          Height = 15
          Caption = ''
        end
        object Label43: TLabel
          Left = 380
          Top = 16
          Width = 90
          Height = 15
          Caption = 'Volumes'
        end
        object ed_Volumes: TDBEdit
          Left = 380
          Top = 32
          Width = 60
          Height = 21
          DataSource = DS_Fretes
          DataField = 'QTDE_VOLUMES'
        end
        object Label44: TLabel
          Left = 460
          Top = 16
          Width = 110
          Height = 15
          Caption = 'Espécie'
        end
        object ed_Especie: TDBEdit
          Left = 460
          Top = 32
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'ESPECIE'
        end
        object Label45: TLabel
          Left = 8
          Top = 60
          Width = 110
          Height = 15
          Caption = 'Peso (kg)'
        end
        object ed_PesoFatura: TDBEdit
          Left = 8
          Top = 76
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'PESO_FATURA'
        end
        object Label46: TLabel
          Left = 96
          Top = 60
          Width = 110
          Height = 15
          Caption = 'M3/Litros'
        end
        object ed_M3: TDBEdit
          Left = 96
          Top = 76
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'M3_LITROS'
        end
        object Label47: TLabel
          Left = 184
          Top = 60
          Width = 110
          Height = 15
          Caption = 'Valor da Fatura'
        end
        object ed_TotalFatura: TDBEdit
          Left = 184
          Top = 76
          Width = 80
          Height = 21
          DataSource = DS_Fretes
          DataField = 'TOTAL_FATURA'
        end
        object rg_Unidade: TDBRadioGroup
          Left = 290
          Top = 54
          Width = 440
          Height = 44
          Caption = 'Unidade'
          DataSource = DS_Fretes
          DataField = 'UNIDADE_MEDIDA'
          Columns = 5
          Items.Strings = (
        'M3'
        'KG'
        'TON'
        'UNIDADE'
        'LITROS')
        end
      end
      object b_IncluiNota: TSpeedButton
        Left = 8
        Top = 120
        Width = 80
        Height = 24
        Caption = 'Inclui'
      end
      object b_AlteraNota: TSpeedButton
        Left = 92
        Top = 120
        Width = 80
        Height = 24
        Caption = 'Altera'
      end
      object b_ExcluiNota: TSpeedButton
        Left = 176
        Top = 120
        Width = 80
        Height = 24
        Caption = 'Exclui'
      end
      object DBGrid_Notas: TDBGrid
        Left = 8
        Top = 150
        Width = 736
        Height = 370
        DataSource = DS_FreteCTRCNota
        ReadOnly = True
        Columns = <
          item
            FieldName = 'NF_PROPRIA_DESCRICAO'
            Title.Caption = 'Tipo Nota'
            Width = 80
          end
          item
            FieldName = 'CHAVE_ACESSO_NFE'
            Title.Caption = 'Chave de Acesso'
            Width = 280
          end
          item
            FieldName = 'SERIE'
            Title.Caption = 'Série'
            Width = 40
          end
          item
            FieldName = 'MODELO_DESCRICAO'
            Title.Caption = 'Espécie'
            Width = 90
          end
          item
            FieldName = 'NUMERO_DOCUMENTO'
            Title.Caption = 'Documento'
            Width = 70
          end
          item
            FieldName = 'DATA_EMISSAO'
            Title.Caption = 'Data Emissão'
            Width = 80
          end
          item
            FieldName = 'VALOR_TOTAL_NF'
            Title.Caption = 'Total Produtos'
            Width = 90
          end
          item
            FieldName = 'BASE_CALCULO_ICMS'
            Title.Caption = 'Total Nota'
            Width = 90
          end
          item
            FieldName = 'CODIGO_NATUREZA_OPERACAO'
            Title.Caption = 'CFOP'
            Width = 50
          end>
      end
    end
  end
end
